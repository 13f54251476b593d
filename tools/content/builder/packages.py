"""The downloadable packages: their codes, their files on the server and the manifest."""

import hashlib
import re

from . import BuildError
from .blobs import digest
from .folders import Folder, archive_of

# Fetched file by file, when read.
DIRECTORY_CODES = (
    "NotPackagePrefabAvatarRoom3",
    "NotPackagePrefabCard3",
    "NotPackageTextureCard",
    "NotPackageTextureDownload",
    "NotPackageTextureStill",
    "NotPackageTextureStoryBg",
    "NotPackageTextureTutorial",
)
# Installed whole, one archive per partition.
ARCHIVE_CODES = (
    "PackageBGMBuildin",
    "PackageSEBuildin",
    "PackagePrefabStoryChara",
    "PackagePrefabStoryEffectForSprites",
    "PackagePrefabStoryEffectForSprites_2",
    "PackageTextureAvatar",
    "PackageTextureBanner",
    "PackageTextureBarterstamp",
    "PackageTextureCard",
    "PackageTextureChara",
    "PackageTextureCharaSelection",
    "PackageTextureCollectevent",
    "PackageTextureCollection",
    "PackageTextureGacha",
    "PackageTextureItem",
    "PackageTextureLoginstamp",
    "PackageTextureMinigame",
    "PackageTextureMission",
    "PackageTexturePanelmission",
    "PackageTextureScenarioevent",
    "PackageTextureShopBilling",
    "PackageTextureShopCombinedsale",
    "PackageTextureShopScenariosale",
    "PackageTextureStill",
    "PackageTextureStoryCutin",
    "PackageTextureStorySpecial",
    "PackageVoiceAvatar",
    "PackageVoiceCommon",
    "PackageVoiceEvent",
    "PackageVoiceGacha",
    "PackageVoiceMinigame",
    "PackageVoiceMypage",
    "PackageVoiceStory",
)
# The game derives further voice codes from the names of cue sheets.
VOICE_CODE = re.compile(r"PackageVoice[A-Z]\w*")


class Package:
    def __init__(self, code):
        self.code = code
        self._is_directory = code in DIRECTORY_CODES
        self._folders = {}
        self._partitions = {}
        if self._is_directory:
            self.partition(1)

    def partition(self, number):
        if self._is_directory and number != 1:
            raise BuildError(f"{self.code} is fetched file by file and has one partition")
        return self._folders.setdefault(number, Folder(self.code))

    def finish(self):
        """Closes the package and gives the blobs that the server serves, by path."""
        served = {}
        for number, folder in sorted(self._folders.items()):
            self._partitions[number] = folder.finish()
            served.update(self._served_files(number))
        return served

    def paths(self):
        return {path for files in self._partitions.values() for path in files}

    def manifest_entry(self, cache):
        return {
            "code": self.code,
            "filesystem": "dir" if self._is_directory else "pak",
            "partitions": [self._describe(number, cache) for number in self._partitions],
        }

    def _location(self, number):
        return f"packages/{self.code}/{number}" + ("/" if self._is_directory else ".zip")

    def _served_files(self, number):
        files = self._partitions[number]
        if self._is_directory:
            return {self._location(number) + path: blob for path, blob in files.items()}
        return {self._location(number): archive_of(files)}

    def _describe(self, number, cache):
        served = self._served_files(number)
        keys = sorted((path, blob.key) for path, blob in served.items())
        partition = {
            "number": number,
            "url": "${server}" + self._location(number),
            # The game only compares versions for equality, as 32-bit numbers.
            "version": int(digest(repr(keys))[:7], 16),
            "size": sum(map(cache.size, served.values())),
            "expired_at": 0,
        }
        if not self._is_directory:
            # An archive counts as installed only when it has these bytes.
            (archive,) = served.values()
            partition["sha256"] = hashlib.sha256(cache.read(archive)).hexdigest()
        return partition


class Catalogue:
    def __init__(self):
        self.packages = {code: Package(code) for code in DIRECTORY_CODES + ARCHIVE_CODES}

    def find(self, code):
        if code not in self.packages and not VOICE_CODE.fullmatch(code):
            raise BuildError(f"there is no package {code}")
        return self.packages.setdefault(code, Package(code))

    def manifest(self, cache):
        """The data of the master action "manifest/resource"; the server fills in its address."""
        return {"index": [package.manifest_entry(cache) for package in self.packages.values()]}
