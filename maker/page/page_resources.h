// The pictures and fonts the program carries as RCDATA resources (page_resources.rc).
#pragma once

#include "base/bytes.h"

namespace page {

// The bytes of a resource of the running program; empty when it has none of that name.
base::Bytes page_resource(const char* name);

}  // namespace page
