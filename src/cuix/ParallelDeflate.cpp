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

// Every input cut into pieces, the pieces of all of them one list of work that the workers
// take from in order, so the small inputs fill the gaps between the large one's pieces.
std::optional<std::vector<DeflatedStream>> deflateAll(const std::vector<std::string_view>& inputs,
                                                      unsigned threads, size_t pieceSize) {
  pieceSize = std::max<size_t>(pieceSize, 1);
  struct Piece {
    size_t input, begin, end;
    bool last;
    std::string bytes;
    uint32_t crc = 0;
  };
  std::vector<Piece> pieces;
  for (size_t i = 0; i < inputs.size(); ++i) {
    const size_t size = inputs[i].size();
    for (size_t begin = 0; begin < size || begin == 0; begin += pieceSize) {
      const size_t end = std::min(size, begin + pieceSize);
      pieces.push_back({i, begin, end, end == size, {}, 0});
      if (end == size) break;
    }
  }
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&]() noexcept {
    for (size_t i; !failed && (i = next++) < pieces.size();) {
      Piece& piece = pieces[i];
      std::string_view input = inputs[piece.input];
      if (!deflatePiece(input, piece.begin, piece.end, piece.last, piece.bytes))
        failed = true;
      else
        piece.crc = crcOf(input.substr(piece.begin, piece.end - piece.begin));
    }
  };
  const size_t workers = std::min<size_t>(std::max(threads, 1u), pieces.size());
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

  std::vector<DeflatedStream> results(inputs.size());
  std::vector<size_t> totals(inputs.size());
  for (const Piece& piece : pieces) totals[piece.input] += piece.bytes.size();
  for (size_t i = 0; i < inputs.size(); ++i) {
    results[i].size = inputs[i].size();
    results[i].bytes.reserve(totals[i]);
  }
  for (Piece& piece : pieces) {
    DeflatedStream& result = results[piece.input];
    result.crc =
        piece.begin == 0
            ? piece.crc
            : uint32_t(crc32_combine(result.crc, piece.crc, z_off_t(piece.end - piece.begin)));
    result.bytes += piece.bytes;
    std::string().swap(piece.bytes);
  }
  return results;
}

}  // namespace

std::optional<std::vector<DeflatedStream>> deflateInPieces(
    const std::vector<std::string_view>& inputs, unsigned threads, size_t pieceSize) {
  try {
    return deflateAll(inputs, threads, pieceSize);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<DeflatedStream> deflateInPieces(std::string_view input, unsigned threads,
                                              size_t pieceSize) {
  std::optional<std::vector<DeflatedStream>> out =
      deflateInPieces(std::vector<std::string_view>{input}, threads, pieceSize);
  if (!out) return std::nullopt;
  return std::move(out->front());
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
