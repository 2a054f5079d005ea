#pragma once

#include <bit>

#include "engine/script/Runtime.h"

struct _MonoArray;

/// The inside of MessageSerialiser. Managed objects are kept only on the stack here.
namespace vantor::messages {

using managed::Instance;
using Array = _MonoArray;

/// How deep messages may lie inside each other.
constexpr int kMostDepth = 100;

// Both match managed/Messages.cs.
enum class Coding { Varint, ZigZag, Fixed, Bool, Text, Bytes, Message };
enum class Shape { Single, Array, List };

/// A number in the low bytes of `bits`, or an object.
union Value {
    std::uint64_t bits;
    Instance* object;
};
static_assert(std::endian::native == std::endian::little);

/// The elements of a repeated field: the first `count` of `items`.
struct Sequence {
    Array* items;
    size_t count;
};

/// A numbered member of a message class.
class Field {
public:
    explicit Field(const std::int64_t* row);

    bool IsNumber() const { return coding < Coding::Text; }

    Value Get(Instance* message) const;
    void Set(Instance* message, Value value) const;
    Sequence GetAll(Instance* message) const;
    void SetAll(Instance* message, Sequence all) const;
    Value ElementOf(Sequence all, size_t index) const;
    void Append(Sequence& all, Value value) const;

    int number;
    Coding coding;
    Shape shape;
    bool isSigned, isPacked, keepsZero;
    managed::Class* element;
    int size;             ///< Bytes of one element in memory.
    int wireType;         ///< Of one element.
    size_t sequence = 0;  ///< Its place among the repeated fields.

private:
    bool HoldsNumber() const { return shape == Shape::Single && IsNumber(); }
    Array* Resized(Sequence all, size_t capacity) const;

    managed::Class* m_whole;
    managed::Class* m_arrayClass = nullptr;
    size_t m_offset = 0;  ///< 0 when it is reached through its accessors.
    managed::MethodHandle* m_getter;
    managed::MethodHandle* m_setter;
    size_t m_itemsOffset = 0, m_countOffset = 0;  ///< Within a list.
};

/// What a message class holds, worked out on its first use.
struct Layout {
    static const Layout& Of(managed::Class* type);

    const Field* Find(int number) const;
    std::shared_ptr<ScriptObject> Make() const;

    managed::Class* type;
    std::string name;
    bool isKnownByName;         ///< False for the host library's classes and for generic ones.
    std::vector<Field> fields;  ///< By number.
    size_t sequenceCount = 0;
};

void Read(const Layout& layout, Instance* message, ByteView body);
void Write(const Layout& layout, Instance* message, Bytes& out);

}  // namespace vantor::messages
