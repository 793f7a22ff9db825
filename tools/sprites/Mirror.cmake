# Makes the folder TO hold what FROM holds, touching only what differs.
file(GLOB_RECURSE copies RELATIVE ${TO} ${TO}/*)
foreach(copy ${copies})
    if(NOT EXISTS ${FROM}/${copy})
        file(REMOVE ${TO}/${copy})
    endif()
endforeach()
file(COPY ${FROM}/ DESTINATION ${TO})
