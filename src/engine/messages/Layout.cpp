/*
 * Works out how the numbered members of a managed class are coded and where they lie in memory,
 * then moves values in and out of them. Layout::Of has the managed MessageLayout.Describe return
 * rows of integers, makes a Field from each row and keeps the result for later calls. A Field
 * reaches its member at a memory offset or, without one, through its accessors, and it grows the
 * arrays behind repeated members. References are stored through the collector's write barriers,
 * while numbers are copied as bytes.
 */
#include "engine/messages/Layout.h"

#include <google/protobuf/wire_format_lite.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/base/Forever.h"

namespace vantor::messages {
namespace {

using Wire = google::protobuf::internal::WireFormatLite;

/// The columns of a row of MessageLayout.Describe.
enum Column {
    kNumber,
    kCoding,
    kShape,
    kIsSigned,
    kIsPacked,
    kKeepsZero,
    // From here on the columns hold runtime pointers as integers; a kField or kSetter of 0 means
    // there is none.
    kWhole,
    kElement,
    kField,
    kGetter,
    kSetter
};

template <class T>
T& At(Instance* object, size_t offset) {
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(object) + offset);
}

// A plain assignment could hide the new reference from a generational collector, which might then
// free or move the object unnoticed.
void StoreObject(Instance* owner, size_t offset, void* object) {
    mono_gc_wbarrier_set_field(owner, &At<Instance*>(owner, offset), static_cast<Instance*>(object));
}

Value Load(const void* address, int size) {
    // Clearing it first leaves the bytes above `size` at 0, so a 4-byte -1 loads as 0xFFFFFFFF and
    // is not sign-extended.
    Value value{};
    std::memcpy(&value, address, size);
    return value;
}

managed::Class* ClassFrom(std::int64_t handle) {
    return mono_class_from_mono_type(reinterpret_cast<MonoType*>(handle));
}

size_t OffsetOf(managed::Class* type, const char* name) {
    if (MonoClassField* field = mono_class_get_field_from_name(type, name))
        return mono_field_get_offset(field);
    throw Error("this runtime's lists have no field {}", name);
}

// Depends on the order of Coding: once Fixed is dealt with, what stands before Text is a varint
// and the rest carries a length.
Wire::WireType WireTypeOf(Coding coding, int size) {
    if (coding == Coding::Fixed) return size == 8 ? Wire::WIRETYPE_FIXED64 : Wire::WIRETYPE_FIXED32;
    return coding < Coding::Text ? Wire::WIRETYPE_VARINT : Wire::WIRETYPE_LENGTH_DELIMITED;
}

Layout WorkOut(managed::Class* type) {
    static auto* const kDescribe = managed::FindMethod(managed::HostClass("MessageLayout"), "Describe", 1);
    Instance* rows = managed::InvokeStatic(kDescribe, {managed::TypeObjectOf(type)});
    Layout layout{.type = type, .name = managed::NameOf(type)};
    // A backquote in the name marks a generic class.
    layout.isKnownByName =
        mono_class_get_image(type) != managed::HostImage() && layout.name.find('`') == std::string::npos;
    for (size_t i = 0; i < managed::LengthOf(rows); ++i) {
        auto* row = reinterpret_cast<MonoArray*>(managed::ElementOf(rows, i));
        Field& field = layout.fields.emplace_back(mono_array_addr(row, std::int64_t, 0));
        // Numbers the repeated fields alone, so a reader can keep one Sequence for each in a
        // compact array; single fields stay at 0.
        if (field.shape != Shape::Single) field.sequence = layout.sequenceCount++;
    }
    return layout;
}

}  // namespace

// Members are initialised in the order of their declaration, so `coding` must stay ahead of
// `isPacked`, and `element` and `size` ahead of `wireType`. A packed flag on texts, bytes or
// messages is dropped, because only numbers can share a run.
Field::Field(const std::int64_t* row)
    : number(row[kNumber]),
      coding(static_cast<Coding>(row[kCoding])),
      shape(static_cast<Shape>(row[kShape])),
      isSigned(row[kIsSigned]),
      isPacked(row[kIsPacked] && IsNumber()),
      keepsZero(row[kKeepsZero]),
      element(ClassFrom(row[kElement])),
      size(mono_class_array_element_size(element)),
      wireType(WireTypeOf(coding, size)),
      m_whole(ClassFrom(row[kWhole])),
      m_getter(reinterpret_cast<managed::MethodHandle*>(row[kGetter])),
      m_setter(reinterpret_cast<managed::MethodHandle*>(row[kSetter])) {
    // The offset counts from the start of the object, header included, so no instance field of a
    // class lies at 0 and 0 is free to mean "use the accessors".
    if (row[kField]) m_offset = mono_field_get_offset(reinterpret_cast<MonoClassField*>(row[kField]));
    if (shape != Shape::Single) m_arrayClass = mono_array_class_get(element, 1);
    if (shape == Shape::List) {
        // These are private fields of the runtime's list class; going to them directly saves a
        // managed call per element.
        m_itemsOffset = OffsetOf(m_whole, "_items");
        m_countOffset = OffsetOf(m_whole, "_size");
    }
}

Value Field::Get(Instance* message) const {
    // A repeated member holds a reference to its array or list, so a pointer is loaded even if the
    // elements are numbers.
    if (m_offset) return Load(&At<char>(message, m_offset), HoldsNumber() ? size : sizeof(Instance*));
    // The lookup picks the override that belongs to the object's real class. A number comes back
    // boxed.
    Instance* result = managed::Invoke(mono_object_get_virtual_method(message, m_getter), message, nullptr);
    return HoldsNumber() ? Load(mono_object_unbox(result), size) : Value{.object = result};
}

void Field::Set(Instance* message, Value value) const {
    if (m_offset && HoldsNumber()) {
        std::memcpy(&At<char>(message, m_offset), &value, size);
    } else if (m_offset) {
        StoreObject(message, m_offset, value.object);
    } else if (m_setter) {
        // The runtime expects the address of a number's data, but the object pointer itself for a
        // reference.
        void* const argument = HoldsNumber() ? static_cast<void*>(&value) : value.object;
        managed::Invoke(mono_object_get_virtual_method(message, m_setter), message, &argument);
    } else {
        throw Error("field {} has neither a list nor a setter", number);
    }
}

Sequence Field::GetAll(Instance* message) const {
    Instance* whole = Get(message).object;
    if (!whole) return {};
    if (shape == Shape::Array) return {reinterpret_cast<MonoArray*>(whole), managed::LengthOf(whole)};
    return {At<MonoArray*>(whole, m_itemsOffset), At<std::uint32_t>(whole, m_countOffset)};
}

void Field::SetAll(Instance* message, Sequence all) const {
    if (shape == Shape::Array) {
        // An array has no count of its own, so spare room left by growth must go: 5 elements in an
        // array of 8 are copied into one of 5. `items` must not be null here.
        if (all.count != mono_array_length(all.items)) all.items = Resized(all, all.count);
        return Set(message, {.object = reinterpret_cast<Instance*>(all.items)});
    }
    Instance* existing = Get(message).object;
    // mono_object_new runs no constructor, so the items and the count are both filled in below.
    Instance* list = existing ? existing : mono_object_new(mono_domain_get(), m_whole);
    StoreObject(list, m_itemsOffset, all.items);
    At<std::uint32_t>(list, m_countOffset) = all.count;
    // An existing list has already been changed in place and may do without a setter; a new one
    // must be stored.
    if (!existing || m_setter) Set(message, {.object = list});
}

Value Field::ElementOf(Sequence all, size_t index) const {
    return Load(mono_array_addr_with_size(all.items, size, index), size);
}

void Field::Append(Sequence& all, Value value) const {
    // Capacity goes 4, 8, 16 and so on, which keeps the copying cheap per element. Growth replaces
    // `all.items`, hence the reference parameter.
    if (!all.items || all.count == mono_array_length(all.items))
        all.items = Resized(all, std::max<size_t>(4, all.count * 2));
    char* slot = mono_array_addr_with_size(all.items, size, all.count++);
    if (IsNumber()) {
        std::memcpy(slot, &value, size);
    } else {
        mono_gc_wbarrier_set_arrayref(all.items, slot, value.object);
    }
}

MonoArray* Field::Resized(Sequence all, size_t capacity) const {
    MonoArray* items = mono_array_new_specific(mono_class_vtable(mono_domain_get(), m_arrayClass), capacity);
    if (!items) throw std::bad_alloc();
    // An empty sequence may have no array at all, so its elements must not be addressed.
    if (all.count == 0) return items;
    char* to = mono_array_addr_with_size(items, size, 0);
    char* from = mono_array_addr_with_size(all.items, size, 0);
    if (IsNumber()) {
        std::memcpy(to, from, all.count * size);
    } else {
        mono_gc_wbarrier_arrayref_copy(to, from, all.count);
    }
    return items;
}

const Layout& Layout::Of(managed::Class* type) {
    static std::mutex mutex;
    auto& known = Forever<std::unordered_map<managed::Class*, Layout>>();
    std::unique_lock lock(mutex);
    if (const auto found = known.find(type); found != known.end()) return found->second;
    lock.unlock();  // Working it out runs managed code.
    Layout layout = WorkOut(type);
    lock.lock();
    // Another thread may have added the same class meanwhile; emplace then keeps that entry and
    // drops this one. References handed out stay good, since the map's nodes do not move when it
    // grows and nothing is erased.
    return known.emplace(type, std::move(layout)).first->second;
}

const Field* Layout::Find(int number) const {
    // Numbers that run from 1 without gaps are found at once: 3 lies at index 2. A 0 wraps to a
    // huge index and falls through to the search, which needs the fields sorted by number.
    const size_t usual = number - 1;
    if (usual < fields.size() && fields[usual].number == number) return &fields[usual];
    const auto found = std::ranges::lower_bound(fields, number, {}, &Field::number);
    return found != fields.end() && found->number == number ? &*found : nullptr;
}

}  // namespace vantor::messages
