// Placeholder until the first widget-side platform piece arrives.
