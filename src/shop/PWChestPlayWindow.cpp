#include "shop/PWChestPlayWindow.h"

#include "base/Parse.h"

namespace crownlane {

void PWChestPlayWindow::init(int leftTryCnt, int maxTryCnt, std::string_view log) {
    m_LeftTryCnt = leftTryCnt;
    m_MaxTryCnt = maxTryCnt;
    const auto pieces = Split(log, '^');
    m_PlayResultList = std::vector<std::string>(pieces.begin() + 1, pieces.end());
    m_Clear = false;
}

}  // namespace crownlane
