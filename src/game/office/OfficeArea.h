#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// The volume over the office's garage: an owned car standing in it counts as in the garage, where it can be put on
/// sale and washed by the employee.
class OfficeArea final : public Behaviour {
private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace forecourt
