/*
 * Packs small source folders and checks the files that come out, or the error. Most refusals guard
 * one rule: a content id, which is a file's path without its extensions, must lead to one file
 * only.
 */
#include "dist/Distribution.hpp"

#include <gmock/gmock.h>

#include "pack/Folders.hpp"
#include "platform/io/Files.hpp"
#include "support/Errors.hpp"
#include "support/Paths.hpp"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// The error of packing empty files of these names.
std::string errorOfPacking(const std::vector<std::string>& names) {
    const tests::TempFolder sources;
    const tests::TempFolder dist;
    for (const std::string& name : names) sources.write(name, "");
    const std::string error = tests::errorOf([&] { tools::writeDistribution(sources.path(), dist.path()); });
    // A refusal must leave the target folder empty, and a success must not.
    EXPECT_EQ(fs::is_empty(dist.path()), error != "(no error)");
    return error;
}

} // namespace

TEST(Distribution, HoldsTheStartUpFilesAndIsTheSameEveryTime) {
    const tests::TempFolder sources;
    sources.write("data/a.txt", "a");
    sources.write("catalog.xml", platform::readFile(tests::sourceFolder() / "content/catalog.xml"));
    const tests::TempFolder first;
    const tests::TempFolder second;
    tools::writeDistribution(sources.path(), first.path());
    tools::writeDistribution(sources.path(), second.path());

    std::vector<std::string> names;
    for (const fs::path& file : tools::filesBelow(first.path())) {
        names.push_back(file.lexically_relative(first.path()));
        EXPECT_EQ(platform::readFile(file), platform::readFile(second.path() / names.back())) << file;
    }
    // The catalog leaves the content and becomes a packed file of its own. `ElementsAre` also
    // fixes the order and rules out extra files.
    EXPECT_THAT(names, ElementsAre("SerialMetadata.kcz", "VFS.kcz", "build.txt", "content/data/a.txt",
                                   "rsl/Game.kbl/catalog.kcz"));
}

TEST(Distribution, RefusesTwoFilesThatOneContentIdWouldMatch) {
    // An id also matches a longer file name that it begins, so the error names the shorter one.
    EXPECT_THAT(errorOfPacking({"ui/Art.txt", "ui/ArtBig.txt"}),
                EndsWith("ui/Art.txt: the content id \"ui/Art\" also matches ui/ArtBig.txt"));
    EXPECT_THAT(errorOfPacking({"a.so.xml", "a.txt"}),
                EndsWith("a.so.xml: the content id \"a\" also matches a.txt"));
    EXPECT_THAT(errorOfPacking({"vo.txt", "vo/a.txt"}), HasSubstr("\"vo\" also matches vo/a.txt"));
    // None of these clash: "2ID" does not begin "20ID", and "level" does not match a file in the
    // longer-named folder "levels", whereas "vo" above matches what is in "vo".
    EXPECT_EQ(errorOfPacking({"2ID.zlv", "20ID.zlv", "level.txt", "levels/2ID.zlv"}), "(no error)");
}

TEST(Distribution, RefusesANameThatNoIdCanSpellAndABrokenCatalog) {
    EXPECT_THAT(errorOfPacking({"a (copy).txt"}), EndsWith("a (copy).txt: no content id can name this file"));
    // The file is empty, so it is no XML document.
    EXPECT_THAT(errorOfPacking({"catalog.xml"}), HasSubstr("catalog.xml: "));
}
