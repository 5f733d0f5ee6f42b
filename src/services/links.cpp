/*
 * Looks up a link's address in the settings and hands it to the web service, the feedback address
 * as a mail with its subject filled in.
 */
#include "services/links.h"

#include <array>

#include "core/game.h"
#include "core/services.h"

namespace pemma {

void open_link(Game& game, Link link) {
  // In the order of Link, whose value is the index.
  constexpr std::array keys{"store", "social", "privacy_policy", "terms_of_use", "feedback_mail"};
  const bool android_store = link == Link::store && game.system == System::android;
  const std::string address =
      game.settings.read_text("links", android_store ? "store_android" : keys.at(static_cast<std::size_t>(link)));
  if (address.empty()) return;
  game.services.web().open(link == Link::feedback_mail ? "mailto:" + address + "?subject=Pemma%20Zindle%20-%20Feedback"
                                                       : address);
}

}  // namespace pemma
