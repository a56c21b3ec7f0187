// Part of every library. The C++ runtime that is linked into each sets aside 19 KB for exceptions when it is loaded,
// and never gives them back by itself. The spooler, which loads and frees our libraries all day, would grow without
// end.

namespace __gnu_cxx {
void __freeres();
}

namespace {

[[gnu::destructor]] void ReleaseExceptionReserve()
{
    __gnu_cxx::__freeres();
}

} // namespace
