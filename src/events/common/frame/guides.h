#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "events/common/models/event_record.h"
#include "foundation/json/json.h"
#include "foundation/option.h"
#include "resources/package_data_request.h"
#include "ui/modal.h"

namespace meridian {
class Image;
}

namespace meridian::events {

/// One guide of an event's "common/guides/meta.json": a title and its pages.
class Guide {
 public:
  struct SequenceData {
    /// The page is "common/guides/" + this + ".png".
    std::string image_name;
    bool is_scroll = false;
  };

  explicit Guide(const JsonObject& guideData);
  /// The guide of `key` in a guide file's text. None when the text is no JSON object, has no
  /// "guides", no such guide, or a guide without pages: there is nothing to show.
  static Option<Guide> Find(std::string_view fileText, std::string_view key);

  const std::string& Title() const { return _title; }
  const std::vector<SequenceData>& SequenceDataList() const { return _sequenceDataList; }
  const SequenceData& CurrentSequenceData() const { return _sequenceDataList[_currentSequenceNo]; }
  int CurrentSequenceNo() const { return _currentSequenceNo; }
  bool HasNextSequence() const {
    return _currentSequenceNo < static_cast<int>(_sequenceDataList.size()) - 1;
  }
  /// Only while `HasNextSequence`.
  void ProcessSequence() { ++_currentSequenceNo; }

 private:
  std::string _title;
  std::vector<SequenceData> _sequenceDataList;
  int _currentSequenceNo = 0;
};

/// Which guides the player has read, for each event: one preference of "code:kind" entries.
struct GuideStorage {
  static constexpr char SEPARATOR = ',';

  static std::string CreateGuideString(const EventRecord& mst, int modalType);
  static bool IsReaded(const EventRecord& mst, int modalType);
  static void Save(const EventRecord& mst, int modalType);
};

/// The paged picture guide: a next button until the last page, then a close button.
class GuideModal : public Modal {
 public:
  static void Describe(Schema<GuideModal>& schema);

  Routine Init(PackageDataRequest package, const EventRecord& mst, Guide guide);
  void OnClickButton(Ref<Modal> modal, int index);

  Callback<> ModalCloseCallback;

 private:
  Routine ShowGuide();
  void OnDismissEvent();

  Ref<Button> closeButton;
  Ref<Button> nextButton;
  Ref<Image> mainImage;
  PackageDataRequest _package;
  std::shared_ptr<const EventRecord> _mst;
  Option<Guide> _guide;
};

/// Shows a screen's guide the first time the player comes to it in an event. The kind says which
/// event is active and where its files lie.
class GuideManager : public Component {
 public:
  static void Describe(Schema<GuideManager>& schema);

  /// `closeCb` runs once the guide is dismissed, `noModalCb` when none is shown; either may be
  /// empty. A guide counts as read only once dismissed.
  Routine ShowModal(Callback<> closeCb, Callback<> noModalCb);
  /// Loads the guide and its first page while the screen is still covered, so that the
  /// `ShowModal` that follows shows it at once, as the screen uncovers. A guide loaded and never
  /// shown goes with the screen.
  Routine Prepare();
  bool IsPreparing() const { return _isPreparing; }

 protected:
  virtual std::shared_ptr<const EventRecord> ActiveEvent() const = 0;
  virtual PackageDataRequest EventPackage() const = 0;
  /// The kind's keys in the guide file, by modal type.
  virtual std::span<const std::string_view> GuideKeys() const = 0;
  /// Whether the kind keeps read marks.
  virtual bool KeepsReadMarks() const { return true; }

  Template modalTemplate;
  int modalType = 0;

 private:
  struct Loaded {
    /// False when the package failed, and a notice leads to the title.
    bool isLoaded = false;
    /// None when there is nothing to show.
    Ref<GuideModal> modal;
  };

  Task<Loaded> LoadModal();
  /// The key of `modalType`; empty for a type that the kind does not know.
  std::string_view GuideKey() const;
  void OnCloseModal();
  void OnDestroy() override;

  Callback<> _closeCb;
  std::shared_ptr<const EventRecord> _mst;
  bool _isPreparing = false;
  Option<Loaded> _prepared;
};

}  // namespace meridian::events
