// SPDX-License-Identifier: MIT
#include "geometry/internal/WorkMeter.h"

namespace shapes {

bool WorkMeter::Checkpoint() {
    if (definition_ == nullptr) return false;
    if (!definition_->Decided()) {
        // The definition catches up with the accelerated test's work past the allowance.
        const WorkUnits behind = spent_ - free_ - definition_->Spent();
        if (behind > 0) definition_->Advance(behind);
    }
    if (definition_->Decided()) {
        checkpoint_ = std::numeric_limits<WorkUnits>::min();  // every later Spend stops
        return true;
    }
    checkpoint_ = spent_ + stride_;
    return false;
}

void WorkMeter::GiveUp() {
    definition_->Finish();
    checkpoint_ = std::numeric_limits<WorkUnits>::min();
}

}  // namespace shapes
