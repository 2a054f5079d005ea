#pragma once

namespace vantor {

/// The one `T` of the process, made on first use and never destroyed. Static initialisers and
/// threads that outlive main() can therefore use it without minding any order.
template <class T>
T& Forever() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace vantor
