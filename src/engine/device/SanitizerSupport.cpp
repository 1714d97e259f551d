#if __has_feature(address_sanitizer)

/// Keeps the graphics and sound drivers loaded to the end. What they hold is then still reachable when leaks are looked
/// for, and what they truly leak can be told by their names.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
