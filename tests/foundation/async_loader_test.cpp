/*
 * Exercises AsyncLoader against a published package: creating a loader only names it, Load starts
 * the work, and stepping the engine brings the result. The mapping function given at creation
 * turns the asset, or its absence, into the loaded value.
 */
#include "foundation/engine/async_loader.h"

#include "tests/resources/package_test.h"
#include "tests/support/zip_bytes.h"

namespace meridian {
namespace {

class AsyncLoaderTest : public PackageTest {
 protected:
  AsyncLoaderTest() {
    Publish("Figures", 1, {{"note", "bytes"}, {"hero", MakeZip({{"hero.xml", "<Object/>"}})}});
  }

  static Ref<IAsyncLoader<std::string>> CreateText(const std::string& asset) {
    return AsyncLoader<std::string>::Create<AssetPackages::Bytes>(
        "Figures", asset, [](const std::string& name, AssetPackages::Bytes bytes) {
          return name + "=" + bytes.value_or("none");
        });
  }

  template <typename T>
  T Finish(Ref<IAsyncLoader<T>> loader) {
    // IsLoading is already true before Load, so without this call the wait below could not
    // succeed.
    loader->Load();
    EXPECT_TRUE(StepUntil([&] { return !loader->IsLoading(); }));
    return loader->Loaded();
  }
};

TEST_F(AsyncLoaderTest, TouchesNothingBeforeLoad) {
  const auto loader = CreateText("note");
  EXPECT_EQ(loader->Object().GetName(), "Figures_note");
  Step(10);
  EXPECT_TRUE(loader->IsLoading());
  loader->DestroySelf();
  Step(10);
  EXPECT_FALSE(loader);
  // Neither creating nor destroying an unstarted loader may ask for a download.
  EXPECT_TRUE(TakeDownloads().empty());
}

TEST_F(AsyncLoaderTest, MapsBytesTemplatesAndMissingAssets) {
  EXPECT_EQ(Finish(CreateText("note")), "note=bytes");
  EXPECT_EQ(Finish(CreateText("absent")), "absent=none");
  // A Template converts to true only when one was found, so this also proves that hero.xml was
  // read out of the zip.
  const auto found = [](const std::string&, Template asset) { return static_cast<bool>(asset); };
  EXPECT_TRUE(Finish<bool>(AsyncLoader<bool>::Create<Template>("Figures", "hero", found)));
}

}  // namespace
}  // namespace meridian
