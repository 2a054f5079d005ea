#pragma once

namespace vantor {

/// In a build with a leak checker, turns it off for this process. For the managed runtimes, which never
/// free what they set up and keep their pointers where the checker cannot see them.
void TurnLeakCheckOff();

}  // namespace vantor
