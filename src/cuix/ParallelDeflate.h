// One raw deflate stream made of pieces deflated side by side on worker threads. Each piece is
// primed with the 32 KiB of input before it, so matches reach back across the cut, and ends on
// a byte boundary (a sync flush) so the pieces' outputs simply follow each other; the last one
// finishes the stream. The output inflates to the input exactly; it differs from a serial
// deflate only in a few bytes per piece.
//
// The workers are started and joined within one call and share nothing with any other call:
// each owns its zlib stream and its output, and the input is only read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cuikit {

struct DeflatedStream {
  std::string bytes;  // raw deflate data, no zlib or gzip wrapper
  uint32_t crc = 0;   // CRC-32 of the input
  uint64_t size = 0;  // bytes of the input
};

// One level-9 raw deflate state for one input after another: zlib's tables (about 256 KiB) are
// made for the first input and only reset for the next ones, where making them for every entry
// of a save cost more than deflating a small entry.
class Deflater {
 public:
  Deflater();
  ~Deflater();
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  // input[begin, end) primed with the window before it; the last piece finishes the stream, any
  // other ends on a byte boundary. False when zlib fails or memory runs out; never throws.
  bool piece(std::string_view input, size_t begin, size_t end, bool last, std::string& out);
  // The whole input as one stream, with its CRC and size; empty as above.
  std::optional<DeflatedStream> whole(std::string_view input);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

// Pieces smaller than this gain nothing from a thread of their own.
constexpr size_t kDeflatePiece = size_t(1) << 20;

// Level 9, raw. At most `threads` workers (1: all in the calling thread); an input of one
// piece is deflated in the calling thread. Empty when zlib fails or memory runs out.
std::optional<DeflatedStream> deflateInPieces(std::string_view input, unsigned threads,
                                              size_t pieceSize = kDeflatePiece);

// The same for many inputs at once, their pieces shared out among one set of workers; one
// stream per input, in order.
std::optional<std::vector<DeflatedStream>> deflateInPieces(
    const std::vector<std::string_view>& inputs, unsigned threads,
    size_t pieceSize = kDeflatePiece);

// Inputs handed over one by one while the caller goes on making the next: the workers start
// with the pool and take the pieces as they come, in order (inputs still to be made first), so a
// large input's pieces are deflated while the caller makes the small ones. `finish` has the calling
// thread take what is left, joins the workers and answers one stream per input, in the order they
// were added; empty when a piece failed. A pool destroyed unfinished stops and joins its workers.
class DeflatePool {
 public:
  // `threads` counts the calling thread, which only deflates in `finish` (1: no workers).
  explicit DeflatePool(unsigned threads, size_t pieceSize = kDeflatePiece);
  ~DeflatePool();
  DeflatePool(const DeflatePool&) = delete;
  DeflatePool& operator=(const DeflatePool&) = delete;
  // The input's bytes must stay where they are until `finish` returns. Its number among the
  // pool's inputs, counted from 0.
  size_t add(std::string_view input);
  // An input whose bytes a worker makes first: `make` fills `bytes` (false, or a throw, fails
  // the pool), then its pieces are deflated. `make` runs on another thread than the caller's
  // and must only read what the caller leaves alone until `finish`.
  size_t addMade(std::function<bool(std::string&)> make, std::string& bytes);
  std::optional<std::vector<DeflatedStream>> finish();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

// Workers a save may use: what `cuikitSetSaveThreads` set, or the machine's cores (at most 8).
unsigned saveThreads();

// The piece a save cuts its entries into: kDeflatePiece unless a test set another.
size_t deflatePieceSize();

// Tests: pieces of that many bytes in the saves that follow (0: kDeflatePiece again), so a
// small model takes the threaded path.
void setDeflatePieceForTesting(size_t bytes);

// Tests: the n-th piece deflated from now on (0 the next one) fails as if memory ran out; a
// negative number turns that off.
void failDeflatePieceForTesting(int piece);

}  // namespace cuikit
