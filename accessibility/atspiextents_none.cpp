#include "atspiextents.h"

namespace valtrena {

// No accessibility bus here: the platform's own bridge answers.
void answerExtentsOnTheAccessibilityBus() {}

} // namespace valtrena
