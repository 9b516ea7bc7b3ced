// Fixes the displayed decimal separator for a test and restores the locale
// lookup afterwards.
#pragma once

#include <gtest/gtest.h>

#include "calc/decimalseparator.h"

class WithDecimalSeparator : public ::testing::Test {
protected:
    void SetUp() override { calc::SetDecimalSeparator(","); }
    void TearDown() override { calc::SetDecimalSeparator(""); }
};
