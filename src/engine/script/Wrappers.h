#pragma once

#include "engine/script/Runtime.h"

// The managed objects that stand for native ones. Each holds one word: a handle's id for an engine
// object, and the address of a Record for everything else.
namespace vantor::managed {

/// A native value that the script holds. It goes when the wrapper has been collected.
struct Record {
    void* Address() const { return locate ? locate() : owned.get(); }

    const TypeInfo* type;
    std::shared_ptr<void> owned;
    /// For a view into something else: finds the value anew, or throws when its owner is gone.
    std::function<void*()> locate;
    std::uint32_t wrapper = 0;  ///< A weak handle, for a record with an identity.
};

Handle HandleOf(Instance* wrapper);
Record& RecordOf(Instance* wrapper);
/// The native instance behind either kind of wrapper; throws when it is gone.
void* InstanceOf(Instance* wrapper, const TypeInfo& type);

/// The one wrapper of an engine object, at least of class `declared`; null when it is gone.
Instance* Wrap(Handle object, const TypeInfo& declared);
/// The one wrapper of a shared instance.
Instance* Wrap(std::shared_ptr<void> instance, const TypeInfo& declared);
/// A new wrapper of the given class.
Instance* Wrap(Record record, Class* wrapperClass);

/// Make a wrapper that the script has just constructed the one of a new native object.
void Adopt(Instance* wrapper, Handle object);
void Adopt(Instance* wrapper, std::shared_ptr<void> instance, const TypeInfo& type);

/// From the finalizer's thread.
void Release(Record* record);

}  // namespace vantor::managed
