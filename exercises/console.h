#pragma once

#include "integer.h"

#include <QString>

namespace valtrena {

// All an exercise may do with the user: the output pane and the prompt.
class Console {
public:
    virtual ~Console() = default;

    virtual void clear() = 0;
    virtual void printLine(const QString &line) = 0;
    virtual void printInteger(Integer value) = 0;
    // Modal; Cancel gives the empty text.
    virtual QString askText(const QString &prompt) = 0;
};

} // namespace valtrena
