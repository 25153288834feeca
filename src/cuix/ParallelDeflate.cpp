#include "ParallelDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "../host/HostServices.h"

namespace cuikit {

namespace {

constexpr size_t kWindow = 32768;           // how far back a deflate match reaches
constexpr size_t kChunk = size_t(1) << 30;  // zlib counts in 32 bits
constexpr size_t kRoom = size_t(1) << 20;   // deflated bytes held before they go to the output
constexpr unsigned kMostWorkers = 64;
// zlib's level. A fuzzing build stores (level 0, still as deflate blocks): the level-9 search
// was a sixteenth of the package fuzz target's time and level 1 still a twentieth, none of it
// this library's code, whose paths (pieces, dictionaries, flushes, the archive) are the same
// at any level.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr int kLevel = 0;
#else
constexpr int kLevel = 9;
#endif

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

}  // namespace

struct Deflater::State {
  z_stream z{};
  bool open = false;
  // Where each input is deflated, kept for the next one: the worst case of a small input, at
  // most 1 MiB, cleared only when it grows.
  std::string buffer;
  ~State() {
    if (open) deflateEnd(&z);
  }
};

Deflater::Deflater() = default;
Deflater::~Deflater() = default;

bool Deflater::piece(std::string_view input, size_t begin, size_t end, bool last,
                     std::string& out) {
  try {
    if (!m_state) m_state = std::make_unique<State>();
  } catch (const std::bad_alloc&) {
    return false;
  }
  State& s = *m_state;
  if (s.open && deflateReset(&s.z) != Z_OK) {
    deflateEnd(&s.z);
    s.open = false;
  }
  if (!s.open) {
    s.z = z_stream{};
    if (deflateInit2(&s.z, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      return false;
    s.open = true;
  }
  const auto* bytes = reinterpret_cast<const Bytef*>(input.data());
  const size_t primed = std::min(begin, kWindow);
  if (primed && deflateSetDictionary(&s.z, bytes + begin - primed, uInt(primed)) != Z_OK)
    return false;
  // Output goes through the kept buffer into `out` a buffer at a time: a large input holds
  // its deflated bytes and the buffer, not zlib's worst case for the whole input.
  std::string& buffer = s.buffer;
  const size_t want =
      std::min<size_t>(deflateBound(&s.z, uLong(std::min(end - begin, kChunk))), kRoom) + 64;
  size_t next = begin, filled = 0;
  auto drain = [&] {
    try {
      out.append(buffer, 0, filled);
    } catch (const std::bad_alloc&) {
      return false;
    }
    filled = 0;
    return true;
  };
  try {
    if (buffer.size() < want) buffer.resize(want);
    out.clear();
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (;;) {
    if (s.z.avail_in == 0 && next < end) {
      const size_t n = std::min(end - next, kChunk);
      s.z.next_in = const_cast<Bytef*>(bytes + next);
      s.z.avail_in = uInt(n);
      next += n;
    }
    const int flush = next < end || s.z.avail_in ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
    if (buffer.size() - filled < 64 && !drain()) return false;
    s.z.next_out = reinterpret_cast<Bytef*>(buffer.data() + filled);
    s.z.avail_out = uInt(buffer.size() - filled);
    const uInt room = s.z.avail_out;
    const int rc = deflate(&s.z, flush);
    filled += room - s.z.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc != Z_OK && rc != Z_BUF_ERROR) return false;
    // A sync flush is complete once it leaves room unused.
    if (flush == Z_SYNC_FLUSH && s.z.avail_out != 0) break;
  }
  return drain();
}

std::optional<DeflatedStream> Deflater::whole(std::string_view input) {
  DeflatedStream stream;
  if (!piece(input, 0, input.size(), true, stream.bytes)) return std::nullopt;
  stream.crc = crcOf(input);
  stream.size = input.size();
  return stream;
}

namespace {

struct Piece {
  size_t input, begin, end;
  bool last;
  std::string bytes;
  uint32_t crc = 0;
};

}  // namespace

// The pieces of every input added so far, one list the workers take from in order. A deque,
// so a piece being deflated stays put while the caller adds more. Inputs still to be made come
// first: their pieces join the list once they are.
struct DeflatePool::State {
  struct Job {
    size_t input;
    std::function<bool(std::string&)> make;
    std::string* bytes;
  };
  size_t pieceSize;
  std::mutex mutex;
  std::condition_variable more;
  std::vector<std::string_view> inputs;
  std::deque<Job> jobs;
  std::deque<Piece> pieces;
  size_t next = 0;      // the next piece to take
  size_t making = 0;    // jobs taken and not done
  bool closed = false;  // no more inputs: the workers end once the lists are taken
  std::atomic<bool> failed{false};
  std::vector<std::thread> workers;

  // Under the lock.
  void cut(size_t index) {
    const size_t size = inputs[index].size();
    for (size_t begin = 0;; begin += pieceSize) {
      const size_t end = std::min(size, begin + pieceSize);
      pieces.push_back({index, begin, end, end == size, {}, 0});
      if (end == size) break;
    }
  }

  void fail() {
    failed = true;
    more.notify_all();
  }

  // Takes jobs and pieces until, for a worker, the lists are closed and taken, or for the
  // caller, until they are taken and no job is still being made; or until one failed.
  void work(bool caller) noexcept {
    Deflater deflater;  // one for every piece this thread takes
    std::unique_lock lock(mutex);
    for (;;) {
      more.wait(lock, [&] {
        return failed || !jobs.empty() || next < pieces.size() || (caller ? making == 0 : closed);
      });
      if (failed) return;
      if (!jobs.empty()) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        ++making;
        lock.unlock();
        bool made = false;
        try {
          made = job.make(*job.bytes);
        } catch (...) {
        }
        lock.lock();
        --making;
        if (!made) return fail();
        try {
          inputs[job.input] = *job.bytes;
          cut(job.input);
        } catch (const std::bad_alloc&) {
          return fail();
        }
        more.notify_all();
        continue;
      }
      if (next == pieces.size()) return;
      Piece& piece = pieces[next++];
      const std::string_view input = inputs[piece.input];
      lock.unlock();
      const bool ok = !failThisPiece() &&
                      deflater.piece(input, piece.begin, piece.end, piece.last, piece.bytes);
      if (ok) piece.crc = crcOf(input.substr(piece.begin, piece.end - piece.begin));
      lock.lock();
      if (!ok) return fail();
    }
  }

  void stop() {
    {
      std::lock_guard lock(mutex);
      closed = true;
    }
    more.notify_all();
    for (std::thread& worker : workers) worker.join();
    workers.clear();
  }
};

DeflatePool::DeflatePool(unsigned threads, size_t pieceSize) : m_state(new State) {
  m_state->pieceSize = std::max<size_t>(pieceSize, 1);
  const unsigned workers = std::min(std::max(threads, 1u), kMostWorkers) - 1;
  m_state->workers.reserve(workers);
  for (unsigned w = 0; w < workers; ++w) {
    try {
      m_state->workers.emplace_back([state = m_state.get()] { state->work(false); });
    } catch (const std::system_error&) {
      break;  // fewer workers: the ones started and the caller take every piece
    }
  }
}

DeflatePool::~DeflatePool() {
  m_state->failed = true;  // unfinished: what is left is not wanted
  m_state->stop();
}

size_t DeflatePool::add(std::string_view input) {
  State& s = *m_state;
  size_t index = 0;
  try {
    std::lock_guard lock(s.mutex);
    index = s.inputs.size();
    s.inputs.push_back(input);
    s.cut(index);
  } catch (const std::bad_alloc&) {
    s.failed = true;
  }
  s.more.notify_all();
  return index;
}

size_t DeflatePool::addMade(std::function<bool(std::string&)> make, std::string& bytes) {
  State& s = *m_state;
  size_t index = 0;
  try {
    std::lock_guard lock(s.mutex);
    index = s.inputs.size();
    s.inputs.emplace_back();
    s.jobs.push_back({index, std::move(make), &bytes});
  } catch (const std::bad_alloc&) {
    s.failed = true;
  }
  s.more.notify_all();
  return index;
}

std::optional<std::vector<DeflatedStream>> DeflatePool::finish() {
  State& s = *m_state;
  s.work(true);
  s.stop();
  if (s.failed) return std::nullopt;
  try {
    std::vector<DeflatedStream> results(s.inputs.size());
    std::vector<size_t> totals(s.inputs.size());
    for (const Piece& piece : s.pieces) totals[piece.input] += piece.bytes.size();
    for (size_t i = 0; i < s.inputs.size(); ++i) {
      results[i].size = s.inputs[i].size();
      results[i].bytes.reserve(totals[i]);
    }
    for (Piece& piece : s.pieces) {
      DeflatedStream& result = results[piece.input];
      result.crc =
          piece.begin == 0
              ? piece.crc
              : uint32_t(crc32_combine(result.crc, piece.crc, z_off_t(piece.end - piece.begin)));
      result.bytes += piece.bytes;
      std::string().swap(piece.bytes);
    }
    return results;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<std::vector<DeflatedStream>> deflateInPieces(
    const std::vector<std::string_view>& inputs, unsigned threads, size_t pieceSize) {
  // Every input is there from the start: no thread is started for pieces that are not.
  size_t pieces = 0;
  for (std::string_view input : inputs)
    pieces += std::max<size_t>(
        1, (input.size() + std::max<size_t>(pieceSize, 1) - 1) / std::max<size_t>(pieceSize, 1));
  DeflatePool pool(unsigned(std::min<size_t>(threads, pieces)), pieceSize);
  for (std::string_view input : inputs) pool.add(input);
  return pool.finish();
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
