#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// Little-endian reader or writer of the level, guide and ranking files. Integers are 4 bytes,
// texts a 2-byte byte count followed by UTF-8. A failed read yields 0 or "", logs one line and
// returns false; callers that must not play a zero-filled tail stop at the first false.
class ByteBuffer {
 public:
  void InitRead(std::vector<uint8_t> bytes);
  void InitRead(std::string_view bytes);
  // A fixed-capacity buffer: a write that does not fit is refused (logged, Overflowed() latches)
  // instead of running past the end.
  void InitWrite(size_t capacity);

  bool ReadInt(int32_t& out);
  bool ReadByte(uint8_t& out);
  // maxBytes refuses an oversized count before anything is allocated ("ReadString error 3").
  bool ReadString(std::string& out, size_t maxBytes = 0xFFFF);

  bool WriteInt(int32_t value);
  bool WriteByte(uint8_t value);
  bool WriteString(std::string_view value);
  std::vector<uint8_t> ToArray() const;

  size_t Position() const { return pos_; }
  size_t Remaining() const { return data_.size() - pos_; }
  bool Overflowed() const { return overflowed_; }

 private:
  bool Reserve(size_t n);

  std::vector<uint8_t> data_;
  size_t pos_ = 0;
  size_t capacity_ = 0;
  bool overflowed_ = false;
};

}  // namespace pf
