/*
 * Turns a notify event back into the link record, but only when a link control sent it.
 */
#include "linkctrl/linknotify.h"

#include "linkctrl/quiblinkctrl.h"

namespace linkctrl {

NMLINKCTRL* LinkNotification(const platform::NotifyEvent& event)
{
    platform::NotifyHeader* header = event.Header();
    if (header == nullptr || dynamic_cast<CQuibLinkCtrl*>(header->hwndFrom) == nullptr)
        return nullptr;
    return reinterpret_cast<NMLINKCTRL*>(header);
}

}  // namespace linkctrl
