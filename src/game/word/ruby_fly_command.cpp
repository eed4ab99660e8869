#include "game/word/ruby_fly_command.h"

namespace pemmle {

void RubyFlyCommand::Execute() {}  // TODO(game/word)

}  // namespace pemmle
