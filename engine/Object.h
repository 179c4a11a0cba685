#pragma once
// The root of the object model: nothing but a virtual destructor, so that every owned
// object can be deleted through a base pointer by whoever holds it.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
};
