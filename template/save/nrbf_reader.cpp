/*
 * Parses a file in two steps, so that a reference may come before its object. First `ReadObject`
 * takes the bytes apart record by record and files texts, instances and arrays by id; then
 * `ReadRecord` starts from the root, and `Fill` follows the references to write the caller's
 * fields. Texts stay views into the input until `Fill` copies them, so the bytes must outlive the
 * reader. A mismatch is thrown by `Expect`.
 */
#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "template/save/nrbf.h"
#include "template/save/nrbf_format.h"

namespace Hometide::Nrbf {
namespace {

constexpr size_t kLongestText = 1024;
constexpr size_t kLongestList = 16384;
constexpr size_t kMostMembers = 16;
// Instances and arrays together. A list takes one of each, so beside the root there is room for
// seven lists.
constexpr size_t kMostObjects = 16;

void Expect(bool holds, const char* problem) {
  if (!holds) throw std::runtime_error(problem);
}

// An object's id, in a type of its own so that a `Value` can tell it from a number.
struct Reference {
  int32_t id;
};

/// A member or an array item. Texts are kept by id and referred to, like everything else.
using Value = std::variant<std::monostate, int32_t, int64_t, Reference>;

// `primitives` runs parallel to `members` and is empty where the member isn't a number.
struct ClassLayout {
  std::string_view name;
  std::vector<std::string_view> members;
  std::vector<std::optional<PrimitiveType>> primitives;
};

struct Instance {
  ClassLayout layout;
  std::vector<Value> values;
};

class Reader {
public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  void ReadRecord(const Record& record) {
    Expect(Get<RecordType>() == RecordType::Header, "it has no header");
    const auto rootId = Get<int32_t>();
    Get<int32_t>();
    Expect(Get<int32_t>() == 1 && Get<int32_t>() == 0, "its version is unknown");
    while (ReadObject())
      Expect(_instances.size() + _arrays.size() <= kMostObjects, "it holds too many objects");

    const Instance& root = Follow(_instances, Reference{rootId});
    Expect(root.layout.name == record.className, "it holds another record");
    // The fields are written one after another, so a throw here leaves the earlier ones already
    // filled.
    for (const auto& [name, field] : record.members)
      std::visit([&](auto* place) { Fill(*place, MemberOf(root, name)); }, field);
  }

private:
  std::string_view Take(size_t count) {
    Expect(count <= _bytes.size(), "it ends early");
    return std::exchange(_bytes, _bytes.substr(count)).substr(0, count);
  }

  template <class T>
  T Get() {
    // The lowest byte comes first: 2C 01 00 00 gives 0x2C + 0x100 = 300. The cast to uint8_t keeps
    // a byte of 0x80 or more from spreading its sign over the higher bits.
    uint64_t bits = 0;
    for (int shift = 0; const char byte : Take(sizeof(T)))
      bits |= uint64_t{static_cast<uint8_t>(byte)} << std::exchange(shift, shift + 8);
    return static_cast<T>(bits);
  }

  // Read unsigned, so a count of -1 turns into 4294967295 and fails like any other that is too
  // large, before memory is set aside for it.
  size_t GetCount(size_t most) {
    const auto count = Get<uint32_t>();
    Expect(count <= most, "a count is out of range");
    return count;
  }

  // Bytes AC 02 give 0x2C + (2 << 7) = 300. Two length bytes suffice: if the second asks for a
  // third, its high bit alone adds 16384, which is beyond `kLongestText`.
  std::string_view GetText() {
    size_t length = Get<uint8_t>();
    if (length >= 0x80) length = (length & 0x7F) | size_t{Get<uint8_t>()} << 7;
    Expect(length <= kLongestText, "a text is too long");
    return Take(length);
  }

  /// Returns false at the end.
  bool ReadObject() {
    const auto type = Get<RecordType>();
    if (type == RecordType::End) return false;
    // The record types accepted below all start with their id. One that comes again replaces the
    // earlier object of its kind.
    const auto id = Get<int32_t>();
    switch (type) {
      case RecordType::Library:
        Expect(GetText().starts_with("Tessary,"), "it is from another library");
        break;
      case RecordType::Class:
      case RecordType::SystemClass: ReadInstance(id, ReadLayout(type)); break;
      case RecordType::ClassWithId:
        // Borrows the layout of an instance that must have been read before this one.
        ReadInstance(id, Follow(_instances, Reference{Get<int32_t>()}).layout);
        break;
      case RecordType::String: _texts[id] = GetText(); break;
      case RecordType::PrimitiveArray:
      case RecordType::StringArray: _arrays[id] = ReadArray(type); break;
      default: Expect(false, "it holds an unexpected kind of record");
    }
    return true;
  }

  ClassLayout ReadLayout(RecordType type) {
    ClassLayout layout{GetText()};
    layout.members.resize(GetCount(kMostMembers));
    for (std::string_view& member : layout.members) member = GetText();
    // `Take` runs once, before the body, so all the codes are behind when the details that follow
    // them are read one by one.
    for (const char code : Take(layout.members.size())) {
      std::optional<PrimitiveType>& primitive = layout.primitives.emplace_back();
      switch (static_cast<BinaryType>(code)) {
        case BinaryType::Primitive: primitive = Get<PrimitiveType>(); break;
        case BinaryType::PrimitiveArray: Get<PrimitiveType>(); break;
        case BinaryType::SystemClass: GetText(); break;
        case BinaryType::String:
        case BinaryType::StringArray: break;
        default: Expect(false, "a member has an unexpected type");
      }
    }
    if (type == RecordType::Class) Get<int32_t>();  // Its library.
    return layout;
  }

  void ReadInstance(int32_t id, ClassLayout layout) {
    std::vector<Value> values;
    // A number stands bare, since its type is in the layout; another value begins with its own
    // record type.
    for (const auto& primitive : layout.primitives)
      values.push_back(primitive ? ReadNumber(*primitive) : ReadValue(Get<RecordType>()));
    _instances[id] = {std::move(layout), std::move(values)};
  }

  std::vector<Value> ReadArray(RecordType type) {
    const size_t length = GetCount(kLongestList);
    std::vector<Value> items;
    if (type == RecordType::PrimitiveArray) {
      for (const auto primitive = Get<PrimitiveType>(); items.size() < length;)
        items.push_back(ReadNumber(primitive));
    }
    // A numeric array is full by now and skips this. A run of nulls adds several items at once and
    // can overshoot: with length 5 and 3 items read, a run of 4 makes 7 and is refused below.
    while (items.size() < length) {
      switch (const auto item = Get<RecordType>()) {
        case RecordType::FewNulls: items.resize(items.size() + Get<uint8_t>()); break;
        case RecordType::ManyNulls: items.resize(items.size() + GetCount(length)); break;
        default: items.push_back(ReadValue(item));
      }
    }
    Expect(items.size() == length, "an array runs over its length");
    return items;
  }

  Value ReadNumber(PrimitiveType type) {
    if (type == PrimitiveType::Int32) return Get<int32_t>();
    Expect(type == PrimitiveType::Int64, "a number has an unexpected type");
    return Get<int64_t>();
  }

  Value ReadValue(RecordType type) {
    if (type == RecordType::Null) return {};
    Expect(type == RecordType::Reference || type == RecordType::String, "a value has an unexpected type");
    const auto id = Get<int32_t>();
    if (type == RecordType::String) _texts[id] = GetText();
    return Reference{id};
  }

  template <class T>
  static const T& Follow(const std::map<int32_t, T>& objects, const Value& value) {
    const auto* reference = std::get_if<Reference>(&value);
    // Each kind of object has its own map, so an id of the wrong kind counts as missing.
    Expect(reference && objects.contains(reference->id), "something in it is null or missing");
    return objects.at(reference->id);
  }

  static const Value& MemberOf(const Instance& instance, std::string_view name) {
    // A name not found gives the number of members, which is also the number of values, and so
    // fails the test.
    const size_t index = std::ranges::find(instance.layout.members, name) - instance.layout.members.begin();
    Expect(index < instance.values.size(), "a member is missing");
    return instance.values[index];
  }

  template <std::integral Number>
  void Fill(Number& number, const Value& value) const {
    Expect(std::holds_alternative<Number>(value), "a number has an unexpected type");
    number = std::get<Number>(value);
  }

  void Fill(std::string& text, const Value& value) const { text = Follow(_texts, value); }

  void Fill(std::optional<std::string>& text, const Value& value) const {
    std::holds_alternative<std::monostate>(value) ? text.reset() : Fill(text.emplace(), value);
  }

  template <class T>
  void Fill(std::vector<T>& list, const Value& value) const {
    const Instance& holder = Follow(_instances, value);
    Expect(holder.layout.name.starts_with(kListPrefix), "a list is of another class");
    const std::vector<Value>& items = Follow(_arrays, MemberOf(holder, "_items"));
    int32_t size = 0;
    Fill(size, MemberOf(holder, "_size"));
    // The array may have spare room behind the items: with a size of 3 and an array of 4, three
    // are copied and the last is never looked at.
    Expect(size >= 0 && size <= std::ssize(items), "a list is longer than its array");
    list.resize(size);
    for (int32_t i = 0; i < size; ++i) Fill(list[i], items[i]);
  }

  std::string_view _bytes;
  std::map<int32_t, std::string_view> _texts;
  std::map<int32_t, Instance> _instances;
  std::map<int32_t, std::vector<Value>> _arrays;
};

}  // namespace

void Read(std::string_view bytes, const Record& record) { Reader(bytes).ReadRecord(record); }

}  // namespace Hometide::Nrbf
