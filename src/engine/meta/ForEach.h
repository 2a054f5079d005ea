#pragma once

#define VANTOR_JOIN(a, b) VANTOR_JOIN_EXPANDED(a, b)
#define VANTOR_JOIN_EXPANDED(a, b) a##b

/// Expands to `macro(context, item)` for each of up to 300 items.
#define VANTOR_FOR_EACH(macro, context, ...) VANTOR_RESCAN_256(VANTOR_FOR_NEXT(macro, context, __VA_ARGS__))

// A macro cannot call itself, so each step leaves the next call unfinished for a rescan to complete.
#define VANTOR_FOR_NEXT(macro, context, item, ...) \
    macro(context, item) __VA_OPT__(VANTOR_FOR_LATER VANTOR_NO_ARGUMENTS(macro, context, __VA_ARGS__))
#define VANTOR_FOR_LATER() VANTOR_FOR_NEXT
#define VANTOR_NO_ARGUMENTS ()
#define VANTOR_RESCAN_256(...) \
    VANTOR_RESCAN_64(VANTOR_RESCAN_64(VANTOR_RESCAN_64(VANTOR_RESCAN_64(__VA_ARGS__))))
#define VANTOR_RESCAN_64(...) \
    VANTOR_RESCAN_16(VANTOR_RESCAN_16(VANTOR_RESCAN_16(VANTOR_RESCAN_16(__VA_ARGS__))))
#define VANTOR_RESCAN_16(...) VANTOR_RESCAN_4(VANTOR_RESCAN_4(VANTOR_RESCAN_4(VANTOR_RESCAN_4(__VA_ARGS__))))
#define VANTOR_RESCAN_4(...) VANTOR_RESCAN(VANTOR_RESCAN(VANTOR_RESCAN(VANTOR_RESCAN(__VA_ARGS__))))
#define VANTOR_RESCAN(...) __VA_ARGS__
