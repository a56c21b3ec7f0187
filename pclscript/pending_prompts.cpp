/*
 * Answers both prompt steps with true at once, touching nothing.
 */
#include "pclscript/job/prompts.h"

namespace kt::render {
bool RunJobInfoPrompts(PDEV&)
{
    return true;
}
bool CheckBeforePrint(PDEV&)
{
    return true;
}
} // namespace kt::render
