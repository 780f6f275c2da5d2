# Run by cpack once it has made the packages (CPACK_POST_BUILD_SCRIPTS):
# mends the -dbgsym package as CPack 3.25 makes it. Its md5sums name each
# file by its path in CPack's staging folder, not in the package, and it has
# no documentation folder; Debian's debug packages link theirs to that of
# the package they belong to (copyright and changelog). dpkg-deb packs it
# again, with the times of SOURCE_DATE_EPOCH as cpack has it.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "/([^/_]+)-dbgsym_[^/]*\\.ddeb$")
        continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${tree}/DEBIAN/md5sums sums)
    string(REGEX REPLACE "(^|\n)([0-9a-f]+)  /[^\n]*-dbgsym/" "\\1\\2  " sums "${sums}")
    file(WRITE ${tree}/DEBIAN/md5sums "${sums}")
    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${name} ${tree}/usr/share/doc/${name}-dbgsym SYMBOLIC)
    file(CHMOD ${tree}/DEBIAN/md5sums PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(CHMOD ${tree}/usr/share ${tree}/usr/share/doc PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -z9 --build ${tree} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
