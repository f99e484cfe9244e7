#include "support/seams_reset.h"

#include "platform/seams.h"

void SeamsReset::OnTestEnd(const ::testing::TestInfo&) { platform::resetSeams(); }
