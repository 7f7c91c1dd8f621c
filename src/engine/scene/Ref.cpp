/*
 * Ends the run with a message naming the reference's type.
 */
#include "engine/scene/Ref.h"

#include "engine/system/Log.h"

namespace forecourt {

void detail::FailEmptyRef(const std::type_info& type) { Log::Fatal("An empty {} was followed", type.name()); }

}  // namespace forecourt
