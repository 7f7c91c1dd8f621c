#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Asks once which country the player is in: that decides who serves the banners.
class CountryChecker final : public Behaviour {
public:
    /// Without the address of a service, nobody is asked.
    explicit CountryChecker(std::string service) : service(std::move(service)) {}

    static bool& russiaCountry();

private:
    void OnWake() override;
    Routine LookUp();

    std::string service;
};

}  // namespace forecourt
