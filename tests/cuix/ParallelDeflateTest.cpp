// The pieced deflate: its stream inflates to the input at every size around the cuts, one
// deflate state serves input after input, a pool deflates what it is handed in place (also
// inputs its workers make first), a save with workers writes the same entries as a serial one
// and a readable archive, and a worker that fails fails the save without touching the target.
#include <zlib.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <utility>

#include "cuix/PackageSupport.h"
#include "cuix/ParallelDeflate.h"
#include "macros/MenuMacro.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

constexpr size_t kPiece = 4096;

// Text that repeats with variation, so matches reach across the cuts between pieces.
std::string sampleText(size_t size) {
  std::string text;
  text.reserve(size + 64);
  uint32_t state = 12345;
  while (text.size() < size) {
    state = state * 1103515245u + 12345u;
    text += "<MenuMacro UID=\"MM_" + std::to_string((state >> 16) % 500) + "\"><Name>";
    text += char('A' + (state >> 8) % 26);
    text += "</Name></MenuMacro>\r\n";
  }
  text.resize(size);
  return text;
}

std::string inflateRaw(const std::string& deflated, size_t expected) {
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, -MAX_WBITS), Z_OK);
  std::string out(expected + 1, '\0');  // one byte more: output past the input shows
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
  z.avail_in = uInt(deflated.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  int rc = inflate(&z, Z_FINISH);
  EXPECT_EQ(rc, Z_STREAM_END) << "the stream ends where it should";
  EXPECT_EQ(z.avail_in, 0u) << "nothing after the end of the stream";
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

TEST(ParallelDeflate, InflatesToTheInputAroundThePieceBoundaries) {
  const std::vector<size_t> sizes = {0, 1, kPiece - 1, kPiece, kPiece + 1, 37 * kPiece + 13};
  for (size_t size : sizes) {
    SCOPED_TRACE(size);
    const std::string input = sampleText(size);
    for (unsigned threads : {1u, 4u}) {
      std::optional<DeflatedStream> out = deflateInPieces(input, threads, kPiece);
      ASSERT_TRUE(out);
      EXPECT_EQ(out->size, size);
      EXPECT_EQ(out->crc, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(input.data()),
                                         uInt(input.size()))));
      EXPECT_EQ(inflateRaw(out->bytes, size), input);
    }
  }
  // All at once, as a save deflates its entries: one stream for each, in order.
  std::vector<std::string> inputs;
  for (size_t size : sizes) inputs.push_back(sampleText(size));
  std::optional<std::vector<DeflatedStream>> all =
      deflateInPieces(std::vector<std::string_view>(inputs.begin(), inputs.end()), 4, kPiece);
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), inputs.size());
  for (size_t i = 0; i < inputs.size(); ++i)
    EXPECT_EQ(inflateRaw((*all)[i].bytes, inputs[i].size()), inputs[i]) << sizes[i];

  // Each piece is primed with the window before it: pieces that repeat noise cost almost
  // nothing after the first, where unprimed pieces would cost their whole size again.
  std::string noise, repeated;
  uint32_t state = 7;
  while (noise.size() < kPiece) noise += char((state = state * 1103515245u + 12345u) >> 24);
  for (int i = 0; i < 8; ++i) repeated += noise;
  std::optional<DeflatedStream> out = deflateInPieces(repeated, 4, kPiece);
  ASSERT_TRUE(out);
  EXPECT_EQ(inflateRaw(out->bytes, repeated.size()), repeated);
  EXPECT_LT(out->bytes.size(), 2 * kPiece);
}

// One deflate state for entry after entry, as an archive writes them: each stream stands alone,
// a small one after a large one holds nothing of the large one's, output larger than the
// deflater's buffer (noise of 3 MiB) comes whole, and a primed piece after a whole stream is
// primed with its own input only.
TEST(ParallelDeflate, AReusedDeflaterMakesEachStreamAlone) {
  Deflater deflater;
  const std::string large = sampleText(20 * kPiece), small = sampleText(100);
  std::string noise;
  uint32_t state = 7;
  while (noise.size() < (size_t(3) << 20))
    noise += char((state = state * 1103515245u + 12345u) >> 24);
  for (const std::string* input : {&large, &small, &std::as_const(noise), &small, &large}) {
    std::optional<DeflatedStream> out = deflater.whole(*input);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->size, input->size());
    EXPECT_EQ(inflateRaw(out->bytes, input->size()), *input);
  }
  std::optional<DeflatedStream> empty = deflater.whole("");
  ASSERT_TRUE(empty);
  EXPECT_EQ(inflateRaw(empty->bytes, 0), "");
  // The second half of `small`, primed with its first half: inflated after that half, it gives
  // the second half.
  std::string piece;
  ASSERT_TRUE(deflater.piece(small, 50, 100, true, piece));
  z_stream z{};
  ASSERT_EQ(inflateInit2(&z, -MAX_WBITS), Z_OK);
  ASSERT_EQ(inflateSetDictionary(&z, reinterpret_cast<const Bytef*>(small.data()), 50), Z_OK);
  std::string out(51, '\0');
  z.next_in = reinterpret_cast<Bytef*>(piece.data());
  z.avail_in = uInt(piece.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  inflateEnd(&z);
  EXPECT_EQ(out, small.substr(50));
}

TEST(ParallelDeflate, AFailedPieceFailsTheWholeStream) {
  const std::string input = sampleText(10 * kPiece);
  for (int piece : {0, 5, 9}) {
    failDeflatePieceForTesting(piece);
    EXPECT_FALSE(deflateInPieces(input, 4, kPiece)) << piece;
  }
  failDeflatePieceForTesting(-1);
  EXPECT_TRUE(deflateInPieces(input, 4, kPiece));
}

// A pool as a save uses it: inputs handed over one by one, some of them made by a worker first
// (as a part's bytes are written from its document), each stream in the place of its input.
TEST(ParallelDeflate, APoolDeflatesInputsItsWorkersMakeInTheirPlaces) {
  const std::string given = sampleText(3 * kPiece + 17), made = sampleText(6 * kPiece + 5);
  for (unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    std::string bytes, empty;
    DeflatePool pool(threads, kPiece);
    EXPECT_EQ(pool.add(given), 0u);
    EXPECT_EQ(pool.addMade(
                  [&](std::string& out) {
                    out = made;
                    return true;
                  },
                  bytes),
              1u);
    EXPECT_EQ(pool.addMade([](std::string&) { return true; }, empty), 2u);
    std::optional<std::vector<DeflatedStream>> streams = pool.finish();
    ASSERT_TRUE(streams);
    ASSERT_EQ(streams->size(), 3u);
    EXPECT_EQ(inflateRaw((*streams)[0].bytes, given.size()), given);
    EXPECT_EQ(inflateRaw((*streams)[1].bytes, made.size()), made);
    EXPECT_EQ((*streams)[1].size, made.size());
    EXPECT_EQ((*streams)[1].crc,
              uint32_t(crc32(0, reinterpret_cast<const Bytef*>(made.data()), uInt(made.size()))));
    EXPECT_EQ(inflateRaw((*streams)[2].bytes, 0), "");
  }
}

TEST(ParallelDeflate, AnInputThatCannotBeMadeFailsThePool) {
  const std::string input = sampleText(8 * kPiece);
  for (bool throws : {false, true})
    for (unsigned threads : {1u, 4u}) {
      std::string bytes;
      DeflatePool pool(threads, kPiece);
      pool.add(input);
      pool.addMade(
          [&](std::string&) -> bool {
            if (throws) throw std::runtime_error("no document");
            return false;
          },
          bytes);
      EXPECT_FALSE(pool.finish()) << throws << threads;
    }
  // A pool given up before its end stops and joins its workers, whatever is still to do.
  std::string bytes;
  auto pool = std::make_unique<DeflatePool>(4, kPiece);
  pool->add(input);
  pool->addMade(
      [&](std::string& out) {
        out = input;
        return true;
      },
      bytes);
  pool.reset();
}

// Saves with workers and small pieces, so the sample's parts are cut; back to the defaults after.
class ThreadedSaveTest : public HostTest {
 protected:
  ThreadedSaveTest() { setDeflatePieceForTesting(1024); }
  ~ThreadedSaveTest() override {
    setDeflatePieceForTesting(0);
    failDeflatePieceForTesting(-1);
    cuikitSetSaveThreads(0);
  }
  // The sample with enough macros that its macro part spans many pieces.
  void loadSample(SectionPtr& section) {
    fs::path cui = file("sample.cui");
    fs::copy_file(fs::path(CUIKIT_DATA_DIR) / "sample.cui", cui);
    ASSERT_TRUE(section->load(pd(cui).constPtr()));
    CKvMacroGroup* group = section->getMenuGroup()->getMacroGroupRoot()->getMacroGroupAt(0);
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < 400; ++i) {
      CKvMenuMacro* macro = group->createMacro(pd("MM_EXTRA_" + std::to_string(i)).constPtr());
      macro->setName(pd("Extra " + std::to_string(i)).constPtr());
      macro->setCommand(pd("^C^C_extra" + std::to_string(i % 37)).constPtr());
    }
  }
};

// The bookkeeping parts' times and relationship identifiers differ from save to save.
Entries blanked(Entries entries) {
  const std::regex modified("PartData_Modified=\"[^\"]*\""), id("Id=\"R[0-9a-f]{16}\"");
  for (auto& [name, bytes] : entries) {
    bytes = std::regex_replace(bytes, modified, "PartData_Modified=\"\"");
    bytes = std::regex_replace(bytes, id, "Id=\"\"");
  }
  return entries;
}

TEST_F(ThreadedSaveTest, WorkersWriteTheEntriesOfASerialSaveAsAReadableArchive) {
  SectionPtr section;
  loadSample(section);
  cuikitSetSaveThreads(1);
  ASSERT_TRUE(section->saveAs(pd(file("Serial.cuix")).constPtr()));
  cuikitSetSaveThreads(4);
  ASSERT_TRUE(section->saveAs(pd(file("Threaded.cuix")).constPtr()));

  Entries serial = readZip(file("Serial.cuix")), threaded = readZip(file("Threaded.cuix"));
  ASSERT_FALSE(serial.empty());
  size_t largest = 0;
  for (const auto& entry : threaded) largest = std::max(largest, entry.second.size());
  EXPECT_GT(largest, 8 * size_t(1024)) << "the macro part spans many pieces";
  EXPECT_EQ(blanked(threaded), blanked(serial));

  // Other readers check every CRC and size.
  const std::string archive = file("Threaded.cuix").string();
  if (std::system("command -v unzip >/dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("unzip -tqq '" + archive + "' >/dev/null").c_str()), 0);
  }
  if (std::system("command -v python3 >/dev/null 2>&1") == 0) {
    const std::string check =
        "python3 -c \"import sys, zipfile; "
        "sys.exit(zipfile.ZipFile(sys.argv[1]).testzip() is not None)\" '" +
        archive + "'";
    EXPECT_EQ(std::system(check.c_str()), 0);
  }
}

TEST_F(ThreadedSaveTest, AFailingWorkerFailsTheSaveAndLeavesTheTargetAsItWas) {
  SectionPtr section;
  loadSample(section);
  const fs::path target = write("Target.cuix", "the old package");
  auto listing = [&] {
    std::set<fs::path> names;
    for (const auto& item : fs::directory_iterator(m_dir.path())) names.insert(item.path());
    return names;
  };
  const std::set<fs::path> before = listing();
  cuikitSetSaveThreads(4);
  failDeflatePieceForTesting(3);
  EXPECT_FALSE(section->saveAs(pd(target).constPtr()));
  EXPECT_EQ(readFile(target), "the old package");
  EXPECT_EQ(listing(), before) << "no temporary archive is left beside the target";
  // The next save, with nothing failing, replaces it.
  ASSERT_TRUE(section->saveAs(pd(target).constPtr()));
  EXPECT_FALSE(readZip(target).empty());
}

}  // namespace
