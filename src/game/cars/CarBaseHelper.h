#pragma once

namespace forecourt {

class Car;

/// A plain part of one car's behaviour, made for that car when it is set up.
class CarBaseHelper {
public:
    explicit CarBaseHelper(Car& car) : car(car) {}
    virtual ~CarBaseHelper() = default;

    Car& car;
};

}  // namespace forecourt
