// The host's methods, looked up in the Java host's classes.
#pragma once

#include "host/Host.h"

namespace host {

/// What the Java host lacks stays empty. Called from a native method, so that its class loader finds the classes.
Host makeJavaHost();

}  // namespace host
