#pragma once

#include "failure.h"

#include <QString>
#include <functional>

// "" when `action` succeeds, else the failure kind it raised: "mismatch" or
// "overflow".
inline QString failureOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const valtrena::Failure &failure) {
        return failure.kind() == valtrena::Failure::Kind::Overflow ? QStringLiteral("overflow")
                                                                   : QStringLiteral("mismatch");
    }
    return {};
}
