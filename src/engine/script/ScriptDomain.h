#pragma once

#include <set>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/meta/ScriptObject.h"

namespace vantor {

/// An exception that left the script. Its text holds the managed stack trace.
class ScriptError : public Error {
public:
    ScriptError(const std::string& message, std::shared_ptr<ScriptObject> exception)
        : Error(message), exception(std::move(exception)) {}

    /// What the script gets back when the error returns into it.
    std::shared_ptr<ScriptObject> exception;
};

/// A script object that native code steps through.
class ScriptIterator {
public:
    virtual ~ScriptIterator() = default;

    virtual bool MoveNext() = 0;
    virtual Any Current() = 0;
    virtual void Dispose() = 0;
};

/// A script object that native code compares with others.
class ScriptComparable {
public:
    virtual ~ScriptComparable() = default;

    /// Below 0 when the object comes before `other`, 0 when level, above 0 when after.
    virtual int CompareTo(const Any& other) = 0;
};

/// A script object that native code orders script objects by.
class ScriptComparer {
public:
    virtual ~ScriptComparer() = default;

    /// Below 0 when `a` comes before `b`, 0 when level, above 0 when after.
    virtual int Compare(const Any& a, const Any& b) = 0;
};

/// The managed runtime and the script libraries in it. A process starts it once and keeps it to its
/// end. Main thread only.
///
/// The script reaches the described types through the host library (ScriptView.h), which is found by
/// the setting "script.host", or else in the folder "script" beside the program's own.
class ScriptDomain final : public LoadedScript {
public:
    /// The numbers are those that the version file's feature bits choose between.
    enum class Mode { CompileOnDemand = 1, Interpret = 4 };

    struct Options {
        Mode mode = Mode::Interpret;
        bool usesSymbols = false;
        /// "HOST:PORT" for the debugging service, which gives full control to whoever connects. Empty is off.
        std::string debugAddress;
    };

    template <class Interface>
    using Adaptor = std::function<std::unique_ptr<Interface>(std::shared_ptr<ScriptObject>)>;
    using IteratorAdaptor = Adaptor<ScriptIterator>;

    /// A later call gives the same domain, and is an Error when it asks for another mode.
    static std::shared_ptr<ScriptDomain> Start(const Options& options);
    /// Null before Start.
    static ScriptDomain* Current();

    Mode GetMode() const { return m_mode; }
    /// Bytes that are no library are a FormatError.
    void LoadLibrary(ByteView library, ByteView symbols = {});
    /// Opens the described types to the script. Until then it can call nothing native.
    void RegisterBindings();

    // What may cross. A form is written as ScriptView::FormOf gives it.

    /// Lets script functions of this form become native callbacks.
    void RegisterForm(std::string_view form) { m_forms.emplace(form); }
    /// Lets them become the delegate type of this name too.
    void RegisterConvertor(std::string_view delegateName) { m_convertors.emplace(delegateName); }
    /// Throws, naming the form, unless both registrations that the callback type needs are there.
    void CheckCanConvert(const TypeInfo& callback) const;
    /// Lets script iterators run as routines.
    void RegisterIteratorAdaptor(IteratorAdaptor adaptor) { m_iteratorAdaptor = std::move(adaptor); }
    std::unique_ptr<ScriptIterator> Adapt(std::shared_ptr<ScriptObject> iterator) const;
    /// Lets native code compare script objects that compare themselves, and order by script comparers.
    void RegisterComparableAdaptor(Adaptor<ScriptComparable> adaptor) {
        m_comparableAdaptor = std::move(adaptor);
    }
    void RegisterComparerAdaptor(Adaptor<ScriptComparer> adaptor) { m_comparerAdaptor = std::move(adaptor); }
    /// Each is an Error when its adaptor is not registered.
    std::unique_ptr<ScriptComparable> AdaptComparable(std::shared_ptr<ScriptObject> comparable) const;
    std::unique_ptr<ScriptComparer> AdaptComparer(std::shared_ptr<ScriptObject> comparer) const;
    /// Confirms that both sides hold a value class as these floats in this order, since its values
    /// cross as they are and the script computes on them itself.
    void RegisterValueBinder(const TypeInfo& type, std::span<const char* const> slots) const;

    /// Makes the script's plain log lines carry its stack trace.
    void TraceLogCalls();

    // A class is named in full, with "/" before a nested one. A missing class or method is an Error.

    std::shared_ptr<ScriptObject> MakeObject(std::string_view className) const;
    /// Calls a method without parameters: a static one, or either kind on a new instance.
    void InvokeStatic(std::string_view className, const char* method) const;
    void InvokeOnNewObject(std::string_view className, const char* method) const;
    std::vector<Any> LoadedTypes() const override;

    static std::int64_t HeapBytesInUse();
    /// The managed heap's size, in use or not; 0 before Start.
    static std::int64_t HeapBytes();

private:
    explicit ScriptDomain(Mode mode) : m_mode(mode) {}

    Mode m_mode;
    std::set<std::string, std::less<>> m_forms;
    std::set<std::string, std::less<>> m_convertors;
    IteratorAdaptor m_iteratorAdaptor;
    Adaptor<ScriptComparable> m_comparableAdaptor;
    Adaptor<ScriptComparer> m_comparerAdaptor;
};

}  // namespace vantor
