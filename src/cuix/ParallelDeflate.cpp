#include "ParallelDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <thread>
#include <vector>

#include "../host/HostServices.h"

namespace cuikit {

namespace {

constexpr size_t kWindow = 32768;           // how far back a deflate match reaches
constexpr size_t kChunk = size_t(1) << 30;  // zlib counts in 32 bits
constexpr unsigned kMostWorkers = 64;

std::atomic<unsigned> g_threads{0};  // 0: follow the machine
std::atomic<int> g_failAt{-1};
std::atomic<size_t> g_piece{0};  // 0: kDeflatePiece

// True for the one piece a test asked to fail.
bool failThisPiece() {
  int n = g_failAt.load();
  while (n >= 0)
    if (g_failAt.compare_exchange_weak(n, n - 1)) return n == 0;
  return false;
}

uint32_t crcOf(std::string_view bytes) {
  uLong crc = crc32_z(0, Z_NULL, 0);
  return uint32_t(
      crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), z_size_t(bytes.size())));
}

struct Stream {
  z_stream z{};
  bool open = false;
  ~Stream() {
    if (open) deflateEnd(&z);
  }
};

// Deflates input[begin, end) primed with the window before it; the last piece finishes the
// stream, any other ends on a byte boundary. Never throws.
bool deflatePiece(std::string_view input, size_t begin, size_t end, bool last, std::string& out) {
  if (failThisPiece()) return false;
  Stream s;
  if (deflateInit2(&s.z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  s.open = true;
  const auto* bytes = reinterpret_cast<const Bytef*>(input.data());
  const size_t primed = std::min(begin, kWindow);
  if (primed && deflateSetDictionary(&s.z, bytes + begin - primed, uInt(primed)) != Z_OK)
    return false;
  try {
    out.resize(std::min<size_t>(deflateBound(&s.z, uLong(std::min(end - begin, kChunk))), kChunk) +
               64);
  } catch (const std::bad_alloc&) {
    return false;
  }
  size_t next = begin, written = 0;
  for (;;) {
    if (s.z.avail_in == 0 && next < end) {
      const size_t n = std::min(end - next, kChunk);
      s.z.next_in = const_cast<Bytef*>(bytes + next);
      s.z.avail_in = uInt(n);
      next += n;
    }
    const int flush = next < end || s.z.avail_in ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
    if (out.size() - written < 64) {
      try {
        out.resize(out.size() + std::min(out.size(), kChunk));
      } catch (const std::bad_alloc&) {
        return false;
      }
    }
    s.z.next_out = reinterpret_cast<Bytef*>(out.data() + written);
    s.z.avail_out = uInt(std::min(out.size() - written, kChunk));
    const uInt room = s.z.avail_out;
    const int rc = deflate(&s.z, flush);
    written += room - s.z.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc != Z_OK && rc != Z_BUF_ERROR) return false;
    // A sync flush is complete once it leaves room unused.
    if (flush == Z_SYNC_FLUSH && s.z.avail_out != 0) break;
  }
  out.resize(written);
  return true;
}

std::optional<DeflatedStream> deflateAll(std::string_view input, unsigned threads,
                                         size_t pieceSize) {
  pieceSize = std::max<size_t>(pieceSize, 1);
  const size_t pieces = std::max<size_t>(1, (input.size() + pieceSize - 1) / pieceSize);
  std::vector<std::string> outputs(pieces);
  std::vector<uint32_t> crcs(pieces);
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&]() noexcept {
    for (size_t i; !failed && (i = next++) < pieces;) {
      const size_t begin = i * pieceSize, end = std::min(input.size(), begin + pieceSize);
      if (!deflatePiece(input, begin, end, i + 1 == pieces, outputs[i]))
        failed = true;
      else
        crcs[i] = crcOf(input.substr(begin, end - begin));
    }
  };
  const size_t workers = std::min<size_t>(std::max(threads, 1u), pieces);
  std::vector<std::thread> pool;
  pool.reserve(workers);
  for (size_t w = 1; w < workers; ++w) {
    try {
      pool.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer workers: the ones started and this thread take every piece
    }
  }
  work();
  for (std::thread& worker : pool) worker.join();
  if (failed) return std::nullopt;

  DeflatedStream result;
  result.size = input.size();
  size_t total = 0;
  for (const std::string& piece : outputs) total += piece.size();
  result.bytes.reserve(total);
  result.crc = crcs[0];
  for (size_t i = 0; i < pieces; ++i) {
    result.bytes += outputs[i];
    std::string().swap(outputs[i]);
    if (i > 0) {
      const size_t length = std::min(input.size(), (i + 1) * pieceSize) - i * pieceSize;
      result.crc = uint32_t(crc32_combine(result.crc, crcs[i], z_off_t(length)));
    }
  }
  return result;
}

}  // namespace

std::optional<DeflatedStream> deflateInPieces(std::string_view input, unsigned threads,
                                              size_t pieceSize) {
  try {
    return deflateAll(input, threads, pieceSize);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

unsigned saveThreads() {
  if (unsigned set = g_threads.load()) return set;
  return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

size_t deflatePieceSize() {
  const size_t set = g_piece.load();
  return set ? set : kDeflatePiece;
}

void setDeflatePieceForTesting(size_t bytes) { g_piece = bytes; }

void failDeflatePieceForTesting(int piece) { g_failAt = piece < 0 ? -1 : piece; }

}  // namespace cuikit

void cuikitSetSaveThreads(int32_t threads) {
  cuikit::g_threads = threads <= 0 ? 0u : std::min(unsigned(threads), cuikit::kMostWorkers);
}
