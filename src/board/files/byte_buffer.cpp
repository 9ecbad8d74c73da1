/*
 * Reads or writes little-endian values over a single byte vector. InitRead or InitWrite has to
 * come first, because a fresh buffer has no bytes to read and a capacity of 0. Reads check
 * Remaining() before touching the data and advance pos_; writes append at the end and leave pos_
 * at 0.
 */
#include "board/files/byte_buffer.hpp"

#include "engine/log.hpp"

namespace pf {

void ByteBuffer::InitRead(std::vector<uint8_t> bytes) {
  data_ = std::move(bytes);
  pos_ = 0;
  // Zero capacity makes Reserve refuse any integer, byte or text written to a buffer opened for
  // reading.
  capacity_ = 0;
  overflowed_ = false;
}

void ByteBuffer::InitRead(std::string_view bytes) {
  InitRead(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void ByteBuffer::InitWrite(size_t capacity) {
  data_.clear();
  data_.reserve(capacity);
  pos_ = 0;
  capacity_ = capacity;
  overflowed_ = false;
}

bool ByteBuffer::ReadInt(int32_t& out) {
  out = 0;
  if (Remaining() < 4) {
    Log::Error("ReadInt error");
    return false;
  }
  // Built byte by byte, so the result does not depend on the machine's byte order: 01 02 00 00
  // gives 1 + 2 * 256 = 513.
  uint32_t v = uint32_t(data_[pos_]) | uint32_t(data_[pos_ + 1]) << 8 |
               uint32_t(data_[pos_ + 2]) << 16 | uint32_t(data_[pos_ + 3]) << 24;
  out = static_cast<int32_t>(v);
  pos_ += 4;
  return true;
}

bool ByteBuffer::ReadByte(uint8_t& out) {
  out = 0;
  if (Remaining() < 1) {
    Log::Error("ReadByte error");
    return false;
  }
  out = data_[pos_++];
  return true;
}

bool ByteBuffer::ReadString(std::string& out, size_t maxBytes) {
  out.clear();
  if (Remaining() < 2) {
    Log::Error("ReadString error 1");
    return false;
  }
  size_t count = size_t(data_[pos_]) | size_t(data_[pos_ + 1]) << 8;
  if (count > maxBytes) {
    Log::Error("ReadString error 3");
    return false;
  }
  // From here on a failure leaves the position after the count, whereas the two checks above leave
  // it on the count.
  pos_ += 2;
  if (Remaining() < count) {
    Log::Error("ReadString error 2");
    return false;
  }
  out.assign(reinterpret_cast<const char*>(data_.data() + pos_), count);
  pos_ += count;
  return true;
}

// Logs only the first refusal. A smaller write may still fit after a refused one, so overflowed_,
// not the last return value, tells whether something was left out.
bool ByteBuffer::Reserve(size_t n) {
  if (data_.size() + n > capacity_) {
    if (!overflowed_) Log::Error("ByteBuffer write past capacity " + std::to_string(capacity_));
    overflowed_ = true;
    return false;
  }
  return true;
}

bool ByteBuffer::WriteInt(int32_t value) {
  if (!Reserve(4)) return false;
  uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) data_.push_back(uint8_t(v >> (8 * i)));
  return true;
}

bool ByteBuffer::WriteByte(uint8_t value) {
  if (!Reserve(1)) return false;
  data_.push_back(value);
  return true;
}

bool ByteBuffer::WriteString(std::string_view value) {
  if (value.size() > 0xFFFF) {
    Log::Error("ByteBuffer text longer than 65535 bytes");
    overflowed_ = true;
    return false;
  }
  // Count and text are reserved together, so a refused text leaves no stray count in the data.
  if (!Reserve(2 + value.size())) return false;
  data_.push_back(uint8_t(value.size()));
  data_.push_back(uint8_t(value.size() >> 8));
  data_.insert(data_.end(), value.begin(), value.end());
  return true;
}

std::vector<uint8_t> ByteBuffer::ToArray() const { return data_; }

}  // namespace pf
