// The functions that every expression may call.
#pragma once

#include "content/builder/source/Expression.h"

namespace builder {

const Functions& arithmetic();

}  // namespace builder
