/*
 * Builds the list of package requests the download screen works from and formats byte counts for
 * its prompt. DownLoadingPagingControl asks for the list twice, once to measure the download and
 * once to carry it out, and each call builds the list anew, so the two share no requests through
 * this code. The texture, voice and prefab packages come first, and the built-in BGM and SE
 * packages are appended last.
 */
#include "core/download/down_load_packages.h"

#include "foundation/text/format.h"
#include "resources/package_catalogue.h"

namespace meridian {

std::vector<PackageDataRequest> DownLoadPackages::AllDownloadPackages() {
  std::vector<PackageDataRequest> requests{PackageTextureAvatar(),
                                           PackageTextureBanner(),
                                           PackageTextureCard(),
                                           PackageTextureChara(),
                                           PackageTextureCharaSelection(),
                                           PackageTextureGacha(),
                                           PackageTextureItem(),
                                           PackageTextureLoginstamp(),
                                           PackageTextureMinigame(),
                                           PackageTexturePanelmission(),
                                           PackageTextureShopBilling(),
                                           PackageTextureShopCombinedsale(),
                                           PackageTextureStill(),
                                           PackageTextureScenarioevent(),
                                           PackageTextureCollectevent(),
                                           PackageVoiceAvatar(),
                                           PackageVoiceCommon(),
                                           PackageVoiceGacha(),
                                           PackageVoiceMinigame(),
                                           PackageVoiceMypage(),
                                           PackageVoiceStory(),
                                           PackageVoiceEvent(),
                                           PackagePrefabStoryChara()};
  std::ranges::for_each(requests, DisableAutoBind);
  // These two are appended after the pass over the list, so that pass never sees them and their
  // auto-bind flag stays on.
  requests.push_back(EnableAutoBind(PackageBGMBuildin()));
  requests.push_back(EnableAutoBind(PackageSEBuildin()));
  return requests;
}

PackageDataRequest DownLoadPackages::DisableAutoBind(PackageDataRequest request) {
  request.SetAutoBind(false);
  return request;
}

PackageDataRequest DownLoadPackages::EnableAutoBind(PackageDataRequest request) {
  request.SetAutoBind(true);
  return request;
}

std::string ByteToMByte(std::int64_t bytes) {
  // A megabyte here is 1,048,576 bytes. The cast to double comes before the division, which keeps
  // the fraction: 1,572,864 bytes give "1.5", while 3,145,728 bytes give "3" without a trailing
  // zero.
  constexpr double kBytesPerMegabyte = 1 << 20;
  return FormatNumber(static_cast<double>(bytes) / kBytesPerMegabyte, "0.#");
}

}  // namespace meridian
