/*
 * Hands links and pictures to the browser at once, but keeps reminders in a list in memory until
 * the game asks for those due.
 */
#include "platform/web/web_services.h"

#include "platform/pending_notifications.h"
#include "platform/web/browser.h"

namespace platform {

bool WebServices::online() const { return browser::online(); }

// An address that `may_open` turns down never reaches the browser.
bool WebServices::open(std::string_view address) { return may_open(address) && browser::open_tab(address); }

bool WebServices::launch(const pemma::Share& share) { return browser::offer_picture(share.image_path, share.text); }

void WebServices::schedule(const pemma::Notification& notification) { pending_.push_back(notification); }

void WebServices::cancel(std::string_view tag) { pemma::erase_tagged(pending_, tag); }

std::vector<pemma::Notification> WebServices::take_arrived(engine::Instant now) {
  return pemma::take_due(pending_, now);
}

}  // namespace platform
