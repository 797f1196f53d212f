# Makes the counting copy of the rules in the build tree TREE, plays the training battles with it, and leaves their
# counts at COUNTS, where the optimised build compiles its rules. COUNTED is where the counts lie within a build tree,
# which is the same in both. The rules' CMakeLists.txt runs this, and gives the optimised build's settings.

# The copy must be compiled as the optimised rules are: it is configured again whenever their settings change.
set(settings "${GENERATOR}|${COMPILER}|${FLAGS}|${SANITIZERS}")
if(EXISTS ${TREE}/settings.txt)
    file(READ ${TREE}/settings.txt configured)
endif()
if(NOT EXISTS ${TREE}/CMakeCache.txt OR NOT configured STREQUAL settings)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${TREE} -G ${GENERATOR} --log-level=warning
                            -D CMAKE_CXX_COMPILER=${COMPILER} -D CMAKE_CXX_FLAGS=${FLAGS}
                            -D BRAKENHOLD_SANITIZERS=${SANITIZERS} -D BRAKENHOLD_COUNTING_RULES=ON
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${TREE}/settings.txt ${settings})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE} --target rules_training COMMAND_ERROR_IS_FATAL ANY)

# The battles are played again only when the copy has changed. Counts add up over runs, so each run starts from none.
set(training ${TREE}/bin/rules_training)
set(trained ${TREE}/trained.txt)
if(NOT EXISTS ${COUNTS} OR NOT EXISTS ${trained} OR ${training} IS_NEWER_THAN ${trained})
    file(REMOVE ${TREE}/${COUNTED})
    execute_process(COMMAND ${training} COMMAND_ERROR_IS_FATAL ANY)
    file(COPY_FILE ${TREE}/${COUNTED} ${COUNTS} ONLY_IF_DIFFERENT)
    file(TOUCH ${trained})
endif()
