#pragma once

#include <utility>

#include "events/notices/fever_check.h"
#include "platform/scene/templates/template.h"
#include "resources/package_data_request.h"
#include "ui/modal.h"

namespace meridian {

class Image;

/// The home screen's notice of a running fever.
class PromoteFeverModal : public Modal {
 public:
  static void Describe(Schema<PromoteFeverModal>& schema);

  Callback<> OnDismissCallback;

 protected:
  struct Notice {
    PackageDataRequest eventPackage;
    std::string eventCode;
    std::string message;
    int64_t secondsLeft;
    std::string_view timeLeftKey;
  };

  /// False when a package could not be loaded; a notice then leads to the title.
  Task<bool> Fill(Notice notice);

 private:
  virtual void OnClickBanner(const std::string& eventCode) = 0;
  void OnClickButton(Ref<Modal> modal, int index);
  /// Only once: a second tap during the fade would skip the home screen's next window.
  void OnDismissEvent() { std::exchange(OnDismissCallback, {})(); }

  std::string _charaCode;
  Ref<Image> _charaThumbnailImage;
  Ref<Image> _bannerImage;
  Ref<Button> _bannerImageButton;
  Ref<Text> _limitText;
  Ref<Text> _feverMessage;
  std::string _eventCode;
};

/// Its banner leads to the event's my page.
class ScenarioEventPromoteFeverModal : public PromoteFeverModal {
 public:
  static void Describe(Schema<ScenarioEventPromoteFeverModal>& schema) {
    schema.Inherit<PromoteFeverModal>();
  }

  Task<bool> SetUP(scenario_event::Fever fever, int64_t now);

 private:
  void OnClickBanner(const std::string& eventCode) override;
};

/// Its banner leads to the event's combined sale.
class CollectEventPromoteFeverModal : public PromoteFeverModal {
 public:
  static void Describe(Schema<CollectEventPromoteFeverModal>& schema);

  Task<bool> SetUP(events::ItemFever fever, int64_t now);

 private:
  void OnClickBanner(const std::string& eventCode) override;
  Routine OpenCombinedSale(std::string eventCode);

  Ref<Text> _charaMessageText;
};

// Make the notice from its template, "Prefabs/" and the modal's name, then show it and record that.
Routine ShowFeverNotice(Template modal, scenario_event::Fever fever, int64_t now,
                        Callback<> onDismiss);
Routine ShowFeverNotice(Template modal, events::ItemFever fever, int64_t now, Callback<> onDismiss);

}  // namespace meridian
