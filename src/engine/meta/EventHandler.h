#pragma once

#include <vector>

#include "engine/meta/Any.h"
#include "engine/meta/Callback.h"

namespace vantor {

/// The form of an event that tells its handlers who raised it and with what: to the script,
/// `Vantor.EventHandler(object sender, object[] arguments)`. An object offers one as a field, to which
/// the script adds its handlers with `+=` and from which it removes them with `-=`; the object raises
/// the event by calling it.
using EventHandler = Callback<void(Any, std::vector<Any>), "Vantor.EventHandler">;

}  // namespace vantor
