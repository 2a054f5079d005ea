#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <mono/metadata/object.h>

#include "engine/messages/Layout.h"

namespace vantor::messages {
namespace {

using Wire = google::protobuf::internal::WireFormatLite;
using Output = google::protobuf::io::CodedOutputStream;

constexpr size_t kLongestVarint = 10;

class Writer {
public:
    explicit Writer(Bytes& out) : m_out(out) {}

    void WriteFields(const Layout& layout, Instance* message) {
        if (m_depth++ > kMostDepth) throw Error("{} is nested too deeply, or holds itself", layout.name);
        for (const Field& field : layout.fields) {
            if (field.shape != Shape::Single) {
                WriteRepeated(field, field.GetAll(message));
            } else if (const Value value = field.Get(message);
                       value.bits || (field.keepsZero && field.IsNumber())) {
                WriteTagged(field, value);
            }
        }
        --m_depth;
    }

private:
    void WriteRepeated(const Field& field, Sequence all) {
        if (field.isPacked && all.count > 0) {
            WriteVarint(Wire::MakeTag(field.number, Wire::WIRETYPE_LENGTH_DELIMITED));
            const size_t start = m_out.size();
            for (size_t i = 0; i < all.count; ++i) WriteNumber(field, field.ElementOf(all, i).bits);
            InsertLength(start);
        } else {
            for (size_t i = 0; i < all.count; ++i) WriteTagged(field, field.ElementOf(all, i));
        }
    }

    void WriteTagged(const Field& field, Value value) {
        WriteVarint(Wire::MakeTag(field.number, static_cast<Wire::WireType>(field.wireType)));
        if (field.IsNumber()) return WriteNumber(field, value.bits);
        if (!value.object) throw Error("field {} has a null element", field.number);

        const size_t start = m_out.size();
        if (field.coding == Coding::Text) {
            Append(AsBytes(managed::TextOf(value.object)));
        } else if (field.coding == Coding::Bytes) {
            auto* array = reinterpret_cast<MonoArray*>(value.object);
            Append({mono_array_addr(array, std::uint8_t, 0), mono_array_length(array)});
        } else {
            WriteFields(Layout::Of(field.element), value.object);
        }
        InsertLength(start);
    }

    void WriteNumber(const Field& field, std::uint64_t bits) {
        const int unused = 64 - 8 * field.size;
        if (field.isSigned) bits = static_cast<std::int64_t>(bits << unused) >> unused;
        if (field.coding != Coding::Fixed)
            return WriteVarint(field.coding == Coding::ZigZag ? Wire::ZigZagEncode64(bits) : bits);
        std::uint8_t bytes[8];
        Output::WriteLittleEndian64ToArray(bits, bytes);
        Append(ByteView(bytes).first(field.size == 8 ? 8 : 4));
    }

    void WriteVarint(std::uint64_t value) { InsertVarint(m_out.size(), value); }
    /// Puts the length of what was written since `start` before it.
    void InsertLength(size_t start) { InsertVarint(start, m_out.size() - start); }

    void InsertVarint(size_t at, std::uint64_t value) {
        std::uint8_t bytes[kLongestVarint];
        m_out.insert(m_out.begin() + at, bytes, Output::WriteVarint64ToArray(value, bytes));
    }

    void Append(ByteView bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }

    Bytes& m_out;
    int m_depth = 0;
};

}  // namespace

void Write(const Layout& layout, Instance* message, Bytes& out) {
    Writer(out).WriteFields(layout, message);
}

}  // namespace vantor::messages
