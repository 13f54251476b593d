/*
 * Holds the fixed values that screens and services share: scene names, sound cues, tutorial steps,
 * colours and character codes. Some facts appear in two forms, as a number and as text or as parts
 * and as a joined name, and nothing derives one from the other, so both must be changed together.
 */
#pragma once

#include <string_view>

namespace meridian::Const {

inline constexpr char ContentCode[] = "zel";
inline constexpr char Platform_AppStore[] = "app";
// The value that PlatformUtility::GetPlatformName returns.
inline constexpr char Platform_GooglePlay[] = "gl";

inline constexpr char BootSceneName[] = "BootScene";
// Also where LoadPreviousScene leads when fewer than two history entries remain.
inline constexpr char TitleSceneName[] = "TitleScene";
inline constexpr char DownloadSceneName[] = "DownLoadingScene";
// Elements of type string_view compare by their text, whereas == between two of the char arrays
// would compare addresses.
inline constexpr std::string_view DontFinishSceneByBackKey[] = {DownloadSceneName};

/// Between a cue sheet's name and a cue's.
inline constexpr char Seprator[] = "/";
// The sound actions spell this name and the next one out again, so a renamed sheet must be changed
// there too.
inline constexpr char CueSeetName_BUILDIN_SE[] = "BUILDIN_SE";
inline constexpr char CueSeetName_BUILDIN_BGM[] = "BUILDIN_BGM";
inline constexpr char CueSeetName_BUILDIN_VOICE[] = "BUILDIN_VOICE";
inline constexpr char ButtonSePositive[] = "2001";
inline constexpr char ButtonSeNegative[] = "2002";
// Sheet, separator and cue in one: "BUILDIN_SE", "/" and "2001".
inline constexpr char ButtonSeResourceNamePositive[] = "BUILDIN_SE/2001";
inline constexpr char ButtonSeResourceNameNegative[] = "BUILDIN_SE/2002";

inline constexpr int FreeTicketRecoverOClock = 20;
/// Of the server's day, in hours.
inline constexpr int TzOffset = 9;
inline constexpr float StandardDialogFadeOutSeconds = 0.2f;
inline constexpr int MaxStaminaPoint = 100;

inline constexpr int TutorialStartId = 1;
inline constexpr int TutorialStoryEndId = 1007;
inline constexpr int TutorialSkipId = 1100;
inline constexpr int TutorialCharaSelectId = 1101;
inline constexpr int TutorialEndId = 9999;

inline constexpr char ContactusUnidentifiedUserId[] = "unidentified_user";
inline constexpr char FontName[] = "Fonts/Display-Bold";

inline constexpr char TextNomalLight[] = "#fff";
inline constexpr char TextNomalDark[] = "#461701";
inline constexpr char TextAccentLight[] = "#fde0a2";
inline constexpr char TextAccentDark[] = "#bf0202";
inline constexpr char TextAccentDark2[] = "#9129d4";
inline constexpr char TabTextNomalOn[] = "#800240";
inline constexpr char TabTextNomalOff[] = "#490628";
inline constexpr char TextStoryColor[] = "#4d382d";
// In the eight-digit form the last pair is the opacity: 80 is 128 of 255, about half.
inline constexpr char TextBlackShadowColor[] = "#00000080";
inline constexpr char TextWhiteShadowColor[] = "#ffffff80";
inline constexpr char ButtonPressedDark[] = "#c7c7c7ff";
inline constexpr char ButtonDisabledDark[] = "#9e9e9eff";
inline constexpr char ButtonPressedLight[] = "#c7c7c7ff";
inline constexpr char ButtonDisabledLight[] = "#ffffff80";

/// The character codes that stand for no partner.
inline constexpr int IntNoSelectCharaCode1 = 1000;
inline constexpr int IntNoSelectCharaCode2 = 1001;
// The same two codes as above, for places that keep the code as text.
inline constexpr char StrNoSelectCharaCode1[] = "1000";
inline constexpr char StrNoSelectCharaCode2[] = "1001";
inline constexpr char DefaultCharaCodeForCompanion[] = "1";

}  // namespace meridian::Const
