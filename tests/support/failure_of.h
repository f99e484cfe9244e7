#pragma once
#include <functional>
#include <string>

#include "store/failure.h"

// The description a failing action gives the user, or "no failure".
inline std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const store::Failure& e) {
        return e.what();
    }
    return "no failure";
}
