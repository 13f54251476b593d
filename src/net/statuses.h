/*
 * Gives the refusal codes names as text constants, without state or methods. RequestWWW takes the
 * status from an HTTP 400 body and looks it up, first among the screen's handlers, then among
 * those of the request's actions. The lookup compares whole strings, so each code needs an entry
 * of its own, and a code without one leads to the common error notice. Leading zeros are part of
 * the text, so a code must not pass through a number. No code here equals
 * Response::ApiSuccessCode, which has three characters.
 */
#pragma once

namespace meridian {

/// The codes with which the server refuses a call, named as the server names them.
struct Statuses {
  // General
  static constexpr char SystemError[] = "0001";
  static constexpr char PlatformAuthError[] = "0002";
  // RequestWWW treats this like any other refusal: the request counts as answered and the run does
  // not send it again.
  static constexpr char ServerBusy[] = "0003";
  static constexpr char DatabaseError[] = "0004";
  // A code of its own, not a fallback: a status that has no handler does not end up at a handler
  // for 0005.
  static constexpr char UnknownError[] = "0005";
  static constexpr char PHPError[] = "0006";

  // Parameters
  static constexpr char ParametersError[] = "0101";
  // Separate from NotRouteError, 0636, which stands with the story codes.
  static constexpr char SelectRouteError[] = "0102";
  static constexpr char NotOpenCharaError[] = "0103";
  static constexpr char NotSelectCharaError[] = "0104";
  static constexpr char NotCharaCdError[] = "0105";
  static constexpr char NotMessageIdError[] = "0106";
  // The name ends in a lower-case error, so a case-sensitive search for Error passes over it.
  static constexpr char NotStoryCompBonusObjecterror[] = "0107";
  static constexpr char NotHaveStoryTicketError[] = "0108";
  // Three similar names carry different codes: this one, BuyItemError with 1409 and
  // BuyShopItemCountMaxError with 1403.
  static constexpr char BuyItemCountError[] = "0109";
  static constexpr char CodeChangeTypeError[] = "0110";
  static constexpr char StillCdIsNullError[] = "0111";
  static constexpr char ConfStoryEndLetterError[] = "0112";
  // The numbers step from 0112 to 0114. A status of 0113 has no name here, and without a handler
  // it gets the common notice.
  static constexpr char ImageTypeError[] = "0114";
  // The scenario events have a search code of their own, ScenarioEventFriendSearchCodeError with
  // 3006; a handler for 0115 does not hear it.
  static constexpr char FriendSearchCodeError[] = "0115";
  static constexpr char MypageAvatarTypeError[] = "0116";
  static constexpr char PurchaseageError[] = "0117";
  static constexpr char GetPresentIdError[] = "0118";
  // Easily confused with CategoryTypeError, 1001, and GetCategoryTypeError, 1303.
  static constexpr char ItemCategoryTypeError[] = "0119";
  static constexpr char NotSoundMstIdError[] = "0120";
  static constexpr char NotfileError[] = "0121";
  // The three date codes, 0122 to 0124, have no common parent, so a form that answers them all
  // lists all three.
  static constexpr char DateFormatError[] = "0122";
  static constexpr char DateValidityError[] = "0123";
  static constexpr char DateFutureError[] = "0124";
  static constexpr char MstTableNameError[] = "0125";

  // Text checks
  static constexpr char TextContainsEmailAddr[] = "0201";
  static constexpr char TextContainsPhoneNumber[] = "0202";
  static constexpr char TextContainsEmoji[] = "0203";
  // MessageTextNgWordError, 0211, is the counterpart with the MessageText prefix. A screen that
  // may receive either needs both entries.
  static constexpr char TextContainsNgWord[] = "0204";
  static constexpr char TextContainsURL[] = "0205";
  static constexpr char TextValidationErrorForPartner[] = "0206";
  static constexpr char TextNotInput[] = "0207";
  // Differs from MessageTextMaxLengthError, 0210, in the same way as 0204 differs from 0211.
  static constexpr char TextLengthIsOutOfRange[] = "0208";
  static constexpr char MessageTextNullError[] = "0209";
  static constexpr char MessageTextMaxLengthError[] = "0210";
  static constexpr char MessageTextNgWordError[] = "0211";
  static constexpr char NotExistMessageError[] = "0212";
  // Not the same as DateFormatError, 0122, in the parameter group.
  static constexpr char NotBirthdayFormat[] = "0213";

  // Friends and blacklist
  static constexpr char BlacklistUserError[] = "0301";
  // The opposite of its neighbour 0301 by name, yet both are refusals; the Not in a name never
  // marks a success.
  static constexpr char NotBlacklistUserError[] = "0302";
  static constexpr char BlacklistMaxCountError[] = "0303";
  // Six names begin with UsesrFriend: 0304 and 0312 to 0316. A search for UserFriend does not find
  // them.
  static constexpr char UsesrFriendMaxError[] = "0304";
  static constexpr char NotFriendError[] = "0305";
  static constexpr char TodaySocialError[] = "0306";
  static constexpr char NotFriendInviteError[] = "0307";
  static constexpr char NotFriendApplyError[] = "0308";
  static constexpr char NotMatchFriendStatusError[] = "0309";
  static constexpr char SelfFriendDataError[] = "0310";
  static constexpr char FriendKeyError[] = "0311";
  // 0312, 0313 and 0314 differ only in the end of their names, and a handler for the shortest does
  // not cover the other two.
  static constexpr char UsesrFriendMaxMeError[] = "0312";
  static constexpr char UsesrFriendMaxMeAllError[] = "0313";
  static constexpr char UsesrFriendMaxMeSingleError[] = "0314";
  static constexpr char UsesrFriendApplyMaxError[] = "0315";
  static constexpr char UsesrFriendInviteMaxError[] = "0316";
  // 0317 to 0320 each name a different cause for the same refused step, so a screen can word each
  // one separately or give all four entries the same handler.
  static constexpr char ApplyErrorByMaxUserFriend[] = "0317";
  static constexpr char ApplyErrorByMaxFriendUserFriend[] = "0318";
  static constexpr char ApplyErrorByBlacklistUser[] = "0319";
  static constexpr char ApplyErrorByFriendAlready[] = "0320";
  static constexpr char UserFriendDataError[] = "0321";
  // Close to ApplyErrorByFriendAlready, 0320, but a code apart; check the digits when adding a
  // handler.
  static constexpr char FriendApplyAlreadyError[] = "0322";
  static constexpr char CancelErrorByFriendAlready[] = "0323";

  // Stills
  static constexpr char UserStillDataError[] = "0401";
  // Here the Mst code follows the User code, while the letters have them the other way round, 0501
  // before 0502. The order of a group cannot be guessed from another.
  static constexpr char StillMstDataError[] = "0402";

  // Letters
  static constexpr char LetterMstDataError[] = "0501";
  static constexpr char UserLetterDataError[] = "0502";
  static constexpr char AcceptLetterDataError[] = "0503";
  static constexpr char LetterTypeError[] = "0504";

  // Stories, missions and tutorial
  static constexpr char UserStoryDataError[] = "0601";
  static constexpr char UserChapterDataError[] = "0602";
  static constexpr char UserTicketDataError[] = "0603";
  static constexpr char UserNextTicketDataError[] = "0604";
  static constexpr char StoryMstDataError[] = "0605";
  static constexpr char StoryChapterMstDataError[] = "0606";
  static constexpr char StoryTicketMstDataError[] = "0607";
  static constexpr char StorySceneMstDataError[] = "0608";
  // The plain name is not a general case for the five below it: 0610 to 0614 are looked up on
  // their own.
  static constexpr char MissionMstDataError[] = "0609";
  static constexpr char ParameterMissionMstDataError[] = "0610";
  static constexpr char RouteMissionMstDataError[] = "0611";
  static constexpr char AvatarMissionMstDataError[] = "0612";
  static constexpr char GachaMissionMstDataError[] = "0613";
  static constexpr char MissionGroupMstDataError[] = "0614";
  // The next code, 0616, has the same name without Premiere; an entry for one leaves the other
  // unanswered.
  static constexpr char PremiereRouteMissionCompleteError[] = "0615";
  static constexpr char RouteMissionCompleteError[] = "0616";
  static constexpr char AvatarMissionNotHaveAvatarError[] = "0617";
  static constexpr char AvatarMissionNotEquipAvatarError[] = "0618";
  static constexpr char ParameterMissionCompleteError[] = "0619";
  static constexpr char HaveAnotherStoryError[] = "0620";
  static constexpr char GachaMissionCompleteError[] = "0621";
  static constexpr char AvatarGrantTutorialError[] = "0622";
  static constexpr char Phase01EndTutorialError[] = "0623";
  static constexpr char Phase03EndTutorialError[] = "0624";
  // 0625 has no constant, so the numbers in this group are not a count of its members.
  static constexpr char UserStoryCompLogDataError[] = "0626";
  static constexpr char UserMissionDataError[] = "0627";
  static constexpr char UserBuyTicketDataError[] = "0628";
  static constexpr char NewStoryStartError[] = "0629";
  static constexpr char MissionOccurringError[] = "0630";
  static constexpr char FirstClearError[] = "0631";
  // Tutorial codes are spread out: 0622 to 0624 and this one stand here, others from 2001 on.
  static constexpr char NotTutorialComp[] = "0632";
  static constexpr char SpecialStoryReadError[] = "0633";
  static constexpr char SpecialStoryMstDataError[] = "0634";
  static constexpr char ProgressTypeError[] = "0635";
  static constexpr char NotRouteError[] = "0636";
  static constexpr char AcquiredStoryError[] = "0637";
  static constexpr char NotEnoughoKeyError[] = "0638";
  static constexpr char NotEnoughoPointError[] = "0639";
  static constexpr char PrologueInvalidStatusError[] = "0640";

  // Characters
  static constexpr char ChangeCharaError[] = "0701";
  static constexpr char CharaMstDataError[] = "0702";
  static constexpr char UserCharaAvatarDataError[] = "0703";

  // User data
  static constexpr char ChangeNameError[] = "0801";
  // Despite its broad name it matches only 0802, not the more specific user codes around it.
  static constexpr char UserDataError[] = "0802";
  static constexpr char UserCharaDataError[] = "0803";
  static constexpr char UserStatusDataError[] = "0804";
  static constexpr char UserItemNullError[] = "0805";
  static constexpr char UserInitRequestError[] = "0806";

  // Gacha
  static constexpr char GachaMstDataError[] = "0901";
  static constexpr char GachaPlayPointShortError[] = "0902";
  static constexpr char GachaPresentItemError[] = "0903";
  static constexpr char NotFreeGachaError[] = "0904";
  static constexpr char FirstPlayMultiError[] = "0905";
  // Distinct from GachaPlayPointShortError, 0902; a handler for a lack of points has to pick the
  // right one.
  static constexpr char GachaPointError[] = "0906";
  static constexpr char GachaTypeError[] = "0907";
  static constexpr char GachaItemCountError[] = "0908";
  static constexpr char GachaItemTypeError[] = "0909";
  static constexpr char GachaDataDeficienciesError[] = "0910";
  static constexpr char GachaDiscountError[] = "0911";

  // Avatars
  static constexpr char CategoryTypeError[] = "1001";
  static constexpr char CodeTypeError[] = "1002";
  static constexpr char SaveCodeError[] = "1003";
  static constexpr char AvatarImageError[] = "1004";
  static constexpr char UserAvatarCoordinateDataError[] = "1005";
  // One of several type codes in this group, beside CategoryTypeError with 1001 and CodeTypeError
  // with 1002.
  static constexpr char NotAvatarTypeError[] = "1006";
  static constexpr char NotHaveAvatarError[] = "1007";
  static constexpr char InitAvatarError[] = "1008";
  static constexpr char AvatarItemMstDataError[] = "1009";
  static constexpr char AvatarCategoryMstDataError[] = "1010";
  static constexpr char ExclusiveCharaAvatarError[] = "1011";
  // Duplicates have no shared code: avatars alone have this one and DuplicateAvatarEquipError with
  // 1018.
  static constexpr char DuplicatedCharaCategoryError[] = "1012";
  static constexpr char TooManySubCharasError[] = "1013";
  static constexpr char NoSuchAvatarLocationError[] = "1014";
  static constexpr char AvatarLocationOverlapError[] = "1015";
  // Not a summary of 1014 and 1015 above, which arrive under their own codes.
  static constexpr char AvatarLocationError[] = "1016";
  static constexpr char CanNotLocateSameKindOfCharaError[] = "1017";
  static constexpr char DuplicateAvatarEquipError[] = "1018";
  static constexpr char NoMoreAvatarToObtain[] = "1019";
  static constexpr char OverMaxCapacityError[] = "1020";
  static constexpr char AttachmentAvatarDeleteError[] = "1021";
  static constexpr char AvatarItemCanNotDeletedError[] = "1022";

  // Stamina, take-over and mini-game matches
  static constexpr char NotEnoughStaminaError[] = "1101";
  static constexpr char NotQueenChallengeError[] = "1102";
  // The numbers skip 1103. When such a refusal is logged through LogApiError, parameters whose
  // keys contain pass are starred out.
  static constexpr char InvalidPasswordFormatError[] = "1104";
  static constexpr char NoTakeoverProfileError[] = "1105";
  static constexpr char PasswordConfirmationError[] = "1106";
  // The nickname codes 1108 and 1109 do not fall back to this one when they lack a handler.
  static constexpr char TakeoverError[] = "1107";
  static constexpr char TakeoverNicknameSameUser[] = "1108";
  static constexpr char TakeoverNicknameNotFound[] = "1109";
  static constexpr char NotQueenChallengeLogError[] = "1110";
  // 1111 is skipped as well, so a new constant should not be numbered by counting lines.
  static constexpr char MinigameUserISUnknown[] = "1112";
  static constexpr char ExcellentCountIsOverflow[] = "1113";
  // Three codes concern stamina: 1101, this one and NotHaveRequiredStaminaPoint with 1902. A
  // prompt meant for all of them needs three entries.
  static constexpr char NotEnoughStaminaToMinigame[] = "1114";
  static constexpr char CanNotMinigameByOneself[] = "1115";
  // Read the name with care: it says IsNotOverflow, while 1113 says IsOverflow.
  static constexpr char ExcellentChainCountIsNotOverflow[] = "1116";
  static constexpr char MinigameDeckISUnknown[] = "1117";
  static constexpr char ExcellentCountIsShort[] = "1118";
  static constexpr char NotRivalDeckList[] = "1119";

  // Items
  static constexpr char ItemMstDataError[] = "1201";
  // UserItemNullError, 0805, belongs to the user data and is not an alias of this code.
  static constexpr char UserItemDataError[] = "1202";
  static constexpr char UserItemCountError[] = "1203";
  static constexpr char NotUseItemtError[] = "1204";
  static constexpr char ItemCategoryMstDataError[] = "1205";
  static constexpr char ExpiredItemError[] = "1206";
  static constexpr char TargetTableError[] = "1207";

  // Presents
  static constexpr char PresentItemMstDataError[] = "1301";
  static constexpr char UserGetPresentError[] = "1302";
  static constexpr char GetCategoryTypeError[] = "1303";
  static constexpr char AcceptLimitError[] = "1304";
  // The maximum has its code here among the presents, apart from UserItemCountError with 1203.
  static constexpr char UserItemCountMaxError[] = "1305";

  // Shop and payment
  static constexpr char NotSaleShopItemError[] = "1401";
  static constexpr char NotCanBuyShopItemError[] = "1402";
  static constexpr char BuyShopItemCountMaxError[] = "1403";
  static constexpr char IsAvatarItemError[] = "1404";
  static constexpr char NotGoldOrPointError[] = "1405";
  // Only the word Make separates this name from the next, 1407.
  static constexpr char NotMakePaymentPreLogError[] = "1406";
  static constexpr char NotPaymentPreLogError[] = "1407";
  static constexpr char PaymentPreLogIdToTokentError[] = "1408";
  static constexpr char BuyItemError[] = "1409";
  static constexpr char NotPointIdError[] = "1410";
  static constexpr char ShopItemMstDataError[] = "1411";
  // GemQuantityError, 1414, lacks the Not but is equally a refusal; the pair does not mean failure
  // and success.
  static constexpr char NotGemQuantityError[] = "1412";
  static constexpr char NotPaymentIdError[] = "1413";
  static constexpr char GemQuantityError[] = "1414";
  // PurchaseageError, 0117, is the other age code, in the parameter group.
  static constexpr char AgeLevelError[] = "1415";
  static constexpr char BillingOverError[] = "1416";
  static constexpr char BuyExtraClosetError[] = "1417";
  static constexpr char NotBuyCombinationError[] = "1418";
  static constexpr char UserParameterMaxError[] = "1419";
  static constexpr char NotStoryProgressNormalError[] = "1420";
  // Its name says ScenarioEvent, but its number lies in the shop range, so a filter on codes
  // beginning with 30 would miss it.
  static constexpr char ScenarioEventUserParameterMaxError[] = "1421";
  static constexpr char EpilogueItemNoData[] = "1422";

  // History storage
  static constexpr char HistoryInterfaceError[] = "1501";
  static constexpr char HistoryMongodbPushError[] = "1502";
  static constexpr char HistoryMongodbRemoveError[] = "1503";
  static constexpr char HistoryMysqlPushError[] = "1504";
  static constexpr char HistoryMysqlRemoveError[] = "1505";
  static constexpr char HistorySettingError[] = "1506";
  // Storage codes differ by backend and by step, and this backend has a push code but no remove
  // code.
  static constexpr char HistoryRedisPushError[] = "1507";

  // Panel missions and models
  static constexpr char PanelmissionLogDataError[] = "1601";
  static constexpr char PanelmissionMissionMstDataError[] = "1602";
  // 1603 to 1607 end in ModelDataError and are separate from the MstDataError codes, such as 1606
  // against LetterMstDataError with 0501.
  static constexpr char GachaModelDataError[] = "1603";
  static constexpr char FriendModelDataError[] = "1604";
  static constexpr char StoryModelDataError[] = "1605";
  static constexpr char LetterModelDataError[] = "1606";
  static constexpr char MinigameModelDataError[] = "1607";
  static constexpr char MissionTypeError[] = "1608";

  // Login stamps
  static constexpr char LoginstampMstDataError[] = "1701";
  // The three master data codes 1701 to 1703 differ by one word each.
  static constexpr char LoginstampPanelMstDataError[] = "1702";
  static constexpr char LoginstampItemMstDataError[] = "1703";
  static constexpr char LoginstampDuplicateError[] = "1704";
  static constexpr char UserLoginstampDataError[] = "1705";

  // Cards and decks
  static constexpr char NotHaveCard[] = "1801";
  static constexpr char NotContaintsSameCard[] = "1802";
  // 1802, 1803 and 1805 share the beginning NotContaintsSame and differ in what follows, so a deck
  // screen needs an entry for each.
  static constexpr char NotContaintsSameAbstractCard[] = "1803";
  // This name and MatchMstError, 1903, end in MstError; a search for MstDataError finds neither.
  static constexpr char CardMstError[] = "1804";
  static constexpr char NotContaintsSameChara[] = "1805";
  static constexpr char DuplicateCardError[] = "1806";
  static constexpr char CardUnlockReadError[] = "1807";

  // Matches
  static constexpr char CanNotCommitNotFoundActiveMatch[] = "1901";
  static constexpr char NotHaveRequiredStaminaPoint[] = "1902";
  static constexpr char MatchMstError[] = "1903";

  // Avatar tutorial
  static constexpr char NotTutorialAvatar[] = "2001";
  static constexpr char NotExistTutorialAvatar[] = "2002";
  // Still a refusal for RequestWWW, although the name tells of something completed: the request
  // yields no Response.
  static constexpr char AlreadyCompletedAvatarTutorial[] = "2003";
  static constexpr char TutorialIdError[] = "2004";

  // Voices
  static constexpr char VoiceNotSelectedError[] = "2101";
  static constexpr char VoiceNotFoundError[] = "2102";
  static constexpr char UserVoiceNotOwnError[] = "2103";

  // Payment receipts
  static constexpr char PaymentReceiptCheckError[] = "2201";
  static constexpr char PaymentReturnCodeError[] = "2202";
  // Arrives through the refusal path like the rest, so mOnFinishedJson is not called for it.
  static constexpr char PaymentDuplicateError[] = "2203";

  // Combined sales
  static constexpr char CombinedSaleMstDataError[] = "2601";
  // The numbering jumps from 2203 to 2601 before this group.
  static constexpr char CombinedSaleItemMstDataError[] = "2602";
  static constexpr char CombinedSalePrMstDataError[] = "2603";
  static constexpr char CombinedSaleItemDetailMstDataError[] = "2604";

  // Scenario events
  static constexpr char NotPeriodScenarioEventError[] = "3001";
  static constexpr char NotCanUseItemFeverError[] = "3002";
  static constexpr char ScenarioEventGenericError[] = "3003";
  static constexpr char ScenarioEventUserDataError[] = "3004";
  static constexpr char ScenarioEventCharaMstDataError[] = "3005";
  static constexpr char ScenarioEventFriendSearchCodeError[] = "3006";
  // 3006 and 3007 are two outcomes of a friend search and are matched separately.
  static constexpr char ScenarioEventFriendSearchNoError[] = "3007";
  static constexpr char ScenarioEventFriendMinigameError[] = "3008";
  static constexpr char ScenarioEventFriendMinigameTakeError[] = "3009";

  // Collect events
  static constexpr char NotPeriodCollectEventError[] = "3101";
  static constexpr char CollectEventNoOverflowBonusError[] = "3102";
  static constexpr char CollectEventUseCollectItemOverError[] = "3103";
  static constexpr char CollectEventUseCollectItemNonPositiveNumberError[] = "3104";
  static constexpr char CollectEventIllegalBonusError[] = "3105";
  static constexpr char CollectEventNoLoginTypeError[] = "3106";
  static constexpr char CollectEventIllegalFeverDataError[] = "3107";
  // The one name in this group without the word Event, so a search for CollectEvent leaves it out.
  static constexpr char CollectItemMissingError[] = "3108";
  static constexpr char CollectEventResetMarathonError[] = "3109";
  static constexpr char CollectEventHLIDError[] = "3110";
  // Matched only when the server answers with this status. A time-out leads to a notice instead
  // and does not reach a handler registered for 3111.
  static constexpr char CollectEventNetworkError[] = "3111";
};

}  // namespace meridian
