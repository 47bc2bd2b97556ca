/*
 * Writes a record as a header, a library, the root class and then the lists it refers to. Member
 * descriptions come before the values, and in a list's place stands a reference, while `Refer`
 * queues the list itself. `WriteRecord` empties that queue before the end mark, so the record's
 * fields must stay alive and unchanged until it returns.
 */
#include <fmt/core.h>
#include <deque>
#include <functional>

#include "template/save/nrbf.h"
#include "template/save/nrbf_format.h"

namespace Hometide::Nrbf {
namespace {

std::string ListType(bool ofStrings) {
  return fmt::format("{}{}, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]",
                     kListPrefix, ofStrings ? "String" : "Int32");
}

class Writer {
public:
  std::string bytes;

  void WriteRecord(const Record& record) {
    constexpr int32_t kRootId = 1;
    constexpr int32_t kLibraryId = 2;
    Put(RecordType::Header, kRootId, int32_t{-1}, int32_t{1}, int32_t{0});
    Put(RecordType::Library, kLibraryId, kLibraryName);
    Put(RecordType::Class, kRootId, record.className, Count(record.members));
    for (const auto& member : record.members) Put(member.name);
    // Separate passes, because the format puts the types of all members before the first detail,
    // and the details before the values.
    for (const auto& member : record.members)
      std::visit([this](auto* field) { PutType(*field); }, member.field);
    for (const auto& member : record.members)
      std::visit([this](auto* field) { PutTypeDetail(*field); }, member.field);
    Put(kLibraryId);
    for (const auto& member : record.members)
      std::visit([this](auto* field) { PutValue(*field); }, member.field);
    // Writing an object may queue more, such as the array of a list. It is removed only
    // afterwards, and adding to a deque leaves the running one in place.
    for (; !_referred.empty(); _referred.pop_front()) _referred.front()();
    Put(RecordType::End);
  }

private:
  template <class List>
  static int32_t Count(const List& list) {
    return static_cast<int32_t>(list.size());
  }

  /// Numbers are little-endian, and a text follows its length in groups of seven bits.
  template <class T>
  void PutOne(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      const std::string_view text = value;
      size_t length = text.size();
      // A length of 200 becomes C8 01: the low seven bits with the high bit set, then the rest,
      // 200 >> 7 = 1.
      for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
      bytes += static_cast<char>(length);
      bytes += text;
    } else {
      for (size_t i = 0; i < sizeof(T); ++i)
        bytes += static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
    }
  }

  template <class... Values>
  void Put(const Values&... values) {
    (PutOne(values), ...);
  }

  // Takes int32_t as well, since both are primitives; `PutTypeDetail` tells them apart.
  void PutType(int64_t) { Put(BinaryType::Primitive); }

  void PutType(const std::optional<std::string>&) { Put(BinaryType::String); }

  template <class T>
  void PutType(const std::vector<T>&) {
    Put(BinaryType::SystemClass);
  }

  void PutTypeDetail(int32_t) { Put(PrimitiveType::Int32); }

  void PutTypeDetail(int64_t) { Put(PrimitiveType::Int64); }

  void PutTypeDetail(const std::optional<std::string>&) {}

  template <class T>
  void PutTypeDetail(const std::vector<T>&) {
    Put(ListType(std::is_same_v<T, std::string>));
  }

  void PutValue(std::integral auto number) { Put(number); }

  void PutValue(const std::optional<std::string>& text) {
    text ? Put(RecordType::String, _nextId++, *text) : Put(RecordType::Null);
  }

  template <class T>
  void PutValue(const std::vector<T>& list) {
    Refer([this, &list](int32_t id) {
      constexpr bool kStrings = std::is_same_v<T, std::string>;
      Put(RecordType::SystemClass, id, ListType(kStrings), int32_t{3}, "_items", "_size", "_version");
      Put(kStrings ? BinaryType::StringArray : BinaryType::PrimitiveArray, BinaryType::Primitive,
          BinaryType::Primitive);
      // An array of strings has no detail, so here the two numbers' types follow the codes
      // directly.
      if (!kStrings) Put(PrimitiveType::Int32);
      Put(PrimitiveType::Int32, PrimitiveType::Int32);
      Refer([this, &list](int32_t arrayId) {
        Put(kStrings ? RecordType::StringArray : RecordType::PrimitiveArray, arrayId, Count(list));
        if (!kStrings) Put(PrimitiveType::Int32);
        for (const T& item : list) PutValue(item);
      });
      // `_size` and `_version`, which must come after the reference to `_items` that `Refer` has
      // just written.
      Put(Count(list), Count(list));
    });
  }

  /// Writes a reference now, and the object after all that is under way.
  void Refer(std::function<void(int32_t)> writeObject) {
    // Uses the id before `_nextId++` below hands the same one to the queued object, so the two
    // match.
    Put(RecordType::Reference, _nextId);
    _referred.emplace_back([writeObject, id = _nextId++] { writeObject(id); });
  }

  // The root and the library have 1 and 2. In a record of one text and one list, the text gets 3,
  // the list 4 and its array 5.
  int32_t _nextId = 3;
  std::deque<std::function<void()>> _referred;
};

}  // namespace

std::string Write(const Record& record) {
  Writer writer;
  writer.WriteRecord(record);
  return std::move(writer.bytes);
}

}  // namespace Hometide::Nrbf
