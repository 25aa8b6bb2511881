// SPDX-License-Identifier: MIT
#pragma once

#include <limits>

#include "geometry/internal/DefinitionSteps.h"

namespace shapes {

// Keeps the accelerated test's cost within about twice the definition's: the accelerated
// test spends its work units here; past a free allowance, the definition is advanced by as
// many units as the accelerated test spends (at every checkpoint, `stride` units apart),
// and the call ends with the definition's answer as soon as the definition decides.
// Both answer alike on every input, so which of them ends the call changes nothing but
// its cost. A default-constructed meter has no definition beside it and never stops.
class WorkMeter {
public:
    WorkMeter() = default;
    WorkMeter(DefinitionSteps& definition, WorkUnits free, WorkUnits stride)
        : definition_(&definition), checkpoint_(free), free_(free), stride_(stride) {}

    // Adds `units` of the accelerated test's work; true once the definition has decided,
    // where the caller unwinds at once and the call takes Answer().
    bool Spend(WorkUnits units) {
        spent_ += units;
        return spent_ >= checkpoint_ && Checkpoint();
    }

    // The accelerated test gives up (it would need more than linear memory): the
    // definition finishes the call. Needs a definition beside the meter.
    void GiveUp();

    // Whether the definition has decided, and then its answer.
    bool Decided() const { return definition_ != nullptr && definition_->Decided(); }
    bool Answer() const { return definition_->Answer(); }

    // `found` where the definition has not decided, else the definition's answer: the
    // result of a stage that returned `found`, whichever way it ended.
    bool Verdict(bool found) const { return Decided() ? Answer() : found; }

    // Whether the meter can end a call early (it has a definition beside it).
    bool Metered() const { return definition_ != nullptr; }

    // The accelerated test's work units spent so far.
    WorkUnits Spent() const { return spent_; }

private:
    bool Checkpoint();

    DefinitionSteps* definition_ = nullptr;
    WorkUnits spent_ = 0;
    WorkUnits checkpoint_ = std::numeric_limits<WorkUnits>::max();
    WorkUnits free_ = 0;
    WorkUnits stride_ = 0;
};

}  // namespace shapes
