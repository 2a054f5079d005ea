/*
 * Parses a protocol buffer body into a managed object that already exists. ReadInto takes tag
 * after tag, has the Layout find the field and stores the value through it, skipping what it does
 * not know. Repeated fields gather in an array on the stack and reach the message once the body
 * ends. Embedded messages and packed runs each get a Reader of their own, limited to their bytes.
 * A fault found by Require throws, and by then the message may be partly filled.
 */
#include <alloca.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <algorithm>

#include "engine/messages/Layout.h"

namespace vantor::messages {
namespace {

using Wire = google::protobuf::internal::WireFormatLite;

void Require(bool isSound, const char* fault = "is cut short or malformed") {
    if (!isSound) throw FormatError("the message {}", fault);
}

Instance* NewText(ByteView bytes) {
    // Pure ASCII is valid UTF-8 and each byte becomes one UTF-16 unit, so such text is copied
    // below without validation or conversion.
    if (std::ranges::any_of(bytes, [](std::uint8_t byte) { return byte >= 0x80; })) {
        Require(google::protobuf::internal::IsStructurallyValidUTF8(AsText(bytes).data(), bytes.size()),
                "holds a text that is not UTF-8");
        return managed::NewText(AsText(bytes));
    }
    MonoString* text = mono_string_new_size(mono_domain_get(), bytes.size());
    if (!text) throw std::bad_alloc();
    std::ranges::copy(bytes, mono_string_chars(text));
    return reinterpret_cast<Instance*>(text);
}

Instance* NewBytes(ByteView bytes) {
    MonoArray* array = mono_array_new(mono_domain_get(), mono_get_byte_class(), bytes.size());
    if (!array) throw std::bad_alloc();
    std::ranges::copy(bytes, mono_array_addr(array, std::uint8_t, 0));
    return reinterpret_cast<Instance*>(array);
}

/// Reads one body, or one packed run.
class Reader {
public:
    Reader(ByteView bytes, int depth) : m_bytes(bytes), m_input(bytes.data(), bytes.size()), m_depth(depth) {
        // The outermost body has depth 0 and each embedded message adds 1, so 100 passes and 101
        // throws. This bounds the recursion and with it the use of the stack.
        Require(depth <= kMostDepth, "is nested too deeply");
    }

    void ReadInto(const Layout& layout, Instance* message) {
        // On the stack, where the collector sees the arrays that are still growing.
        auto* sequences = static_cast<Sequence*>(alloca((layout.sequenceCount + 1) * sizeof(Sequence)));
        // alloca leaves its memory unset, and null `items` must mean that the field has not come
        // yet. The one extra slot lets a single field, whose `sequence` is 0, refer to
        // sequences[0] even when nothing is repeated.
        std::fill_n(sequences, layout.sequenceCount, Sequence{});

        while (!IsAtEnd()) {
            const std::uint32_t tag = m_input.ReadTagNoLastTag();
            // A tag holds the field number above its three lowest bits and the wire type in them:
            // 26 is field 3 with wire type 2.
            const Field* field = layout.Find(Wire::GetTagFieldNumber(tag));
            // ReadField consumes nothing when it returns false, so SkipField starts right behind
            // the tag.
            if (!field || !ReadField(*field, Wire::GetTagWireType(tag), message, sequences[field->sequence]))
                Require(Wire::SkipField(&m_input, tag));
        }
        // A repeated field that never came has no array here, so its member keeps what it held.
        for (const Field& field : layout.fields) {
            if (field.shape != Shape::Single && sequences[field.sequence].items)
                field.SetAll(message, sequences[field.sequence]);
        }
    }

private:
    bool IsAtEnd() const { return static_cast<size_t>(m_input.CurrentPosition()) == m_bytes.size(); }

    /// False when the wire type is not the field's, which makes it an unknown field.
    bool ReadField(const Field& field, Wire::WireType wireType, Instance* message, Sequence& all) {
        const bool isOne = wireType == field.wireType;
        if (field.shape == Shape::Single) {
            if (!isOne) return false;
            // A message that comes twice is merged.
            Instance* earlier = field.coding == Coding::Message ? field.Get(message).object : nullptr;
            field.Set(message, ReadValue(field, earlier));
            return true;
        }
        // Numbers are accepted one by one or packed, whatever `isPacked` says. For texts, bytes
        // and messages a length-delimited value is always one element, so only numbers get to the
        // packed branch.
        if (!isOne && wireType != Wire::WIRETYPE_LENGTH_DELIMITED) return false;
        // Starting from the elements already there makes a merged message's lists grow instead of
        // being replaced.
        if (!all.items) all = field.GetAll(message);
        if (isOne) {
            field.Append(all, ReadValue(field));
        } else {
            // A run holds bare values without tags: the varint bytes 01 96 01 append 1 and 150.
            // The run is no deeper level, so it keeps the depth.
            for (Reader run(ReadDelimited(), m_depth); !run.IsAtEnd();)
                field.Append(all, run.ReadValue(field));
        }
        return true;
    }

    Value ReadValue(const Field& field, Instance* earlier = nullptr) {
        switch (field.coding) {
            // Field stores only the low `size` bytes, so a negative 32-bit number sent as a
            // ten-byte varint still comes out right.
            case Coding::Varint: return {ReadVarint()};
            case Coding::ZigZag: return {static_cast<std::uint64_t>(Wire::ZigZagDecode64(ReadVarint()))};
            case Coding::Bool: return {ReadVarint() != 0};
            case Coding::Fixed: return {ReadFixed(field.size)};
            case Coding::Text: return {.object = NewText(ReadDelimited())};
            case Coding::Bytes: return {.object = NewBytes(ReadDelimited())};
            default: return {.object = ReadMessage(Layout::Of(field.element), earlier)};
        }
    }

    Instance* ReadMessage(const Layout& layout, Instance* message) {
        Reader inner(ReadDelimited(), m_depth + 1);
        // The pointer that Make returns is gone after this statement; from then on the raw pointer
        // on the stack is what shows the object to the collector.
        if (!message) message = static_cast<managed::Held&>(*layout.Make()).Get();
        inner.ReadInto(layout, message);
        return message;
    }

    std::uint64_t ReadVarint() {
        std::uint64_t value = 0;
        Require(m_input.ReadVarint64(&value));
        return value;
    }

    std::uint64_t ReadFixed(int size) {
        std::uint64_t wide = 0;
        std::uint32_t narrow = 0;
        Require(size == 8 ? m_input.ReadLittleEndian64(&wide) : m_input.ReadLittleEndian32(&narrow));
        // Only one of the two was read and the other is still 0, so the union of their bits is the
        // value.
        return wide | narrow;
    }

    ByteView ReadDelimited() {
        const std::uint64_t length = ReadVarint();
        const ByteView rest = m_bytes.subspan(m_input.CurrentPosition());
        // The length is compared in 64 bits before Skip, which takes an int, so an oversized one
        // is refused instead of narrowed. The view returned points into the body and copies
        // nothing.
        Require(length <= rest.size() && m_input.Skip(length));
        return rest.first(length);
    }

    // `m_input` runs over these same bytes, so its position also serves as an index into them.
    ByteView m_bytes;
    google::protobuf::io::CodedInputStream m_input;
    int m_depth;
};

}  // namespace

void Read(const Layout& layout, Instance* message, ByteView body) {
    Reader(body, 0).ReadInto(layout, message);
}

}  // namespace vantor::messages
